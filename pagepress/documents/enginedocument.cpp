/*
 * Owns one engine handle for a document's life: the constructor opens a path, and close, the
 * destructor and move assignment hand a positive handle back once and leave 0, so moved-from
 * objects close nothing.
 */
#include "pagepress/documents/enginedocument.h"

#include "pagepress/documents/pdfengine.h"

#include <utility>

EngineDocument::EngineDocument(const QString& path)
    : m_handle(pdfEngine().open(path))
{
    if (m_handle < 0) {
        // The engine is told of failed opens too; it ignores handles below 1.
        pdfEngine().close(m_handle);
        // A failed open's negative result is stored as 0, so isOpen and close treat it like no
        // document.
        m_handle = 0;
    }
}

EngineDocument::~EngineDocument()
{
    close();
}

EngineDocument::EngineDocument(EngineDocument&& other) noexcept
    : m_handle(std::exchange(other.m_handle, 0))
{
}

EngineDocument& EngineDocument::operator=(EngineDocument&& other) noexcept
{
    if (this != &other) {
        close();
        m_handle = std::exchange(other.m_handle, 0);
    }
    return *this;
}

void EngineDocument::close()
{
    if (m_handle > 0)
        pdfEngine().close(m_handle);
    m_handle = 0;
}
