#pragma once
// EngineDocument: a document held open in the PDF engine, closed when the handle goes or is
// closed. Move-only; it belongs to the thread that opened it.

#include <QString>

#include <cstdint>

class EngineDocument {
public:
    EngineDocument() = default;
    // Opens path; a document that cannot be opened leaves the handle empty.
    explicit EngineDocument(const QString& path);
    ~EngineDocument();
    EngineDocument(EngineDocument&& other) noexcept;
    EngineDocument& operator=(EngineDocument&& other) noexcept;
    EngineDocument(const EngineDocument&) = delete;
    EngineDocument& operator=(const EngineDocument&) = delete;

    // The engine's handle, 0 when no document is open.
    int32_t handle() const { return m_handle; }
    bool isOpen() const { return m_handle > 0; }
    void close();

private:
    int32_t m_handle = 0;
};
