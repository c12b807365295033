#include "pagepress/module/vellummui.h"

#include "pagepress/mainwindow/tconverterform1.h"
#include "pagepress/module/appicon.h"
#include "pagepress/module/applicationstart.h"
#include "plug/moduleregistry.h"

#include <QFileInfo>

namespace {

I_Plug* createVellumMui()
{
    return new VellumMui;
}

Plug::AutoReg s_registration("VellumMui", &createVellumMui);

} // namespace

bool VellumMui::InitInstance()
{
    return true;
}

int32_t VellumMui::AddRef()
{
    return ++m_count;
}

void VellumMui::Release()
{
    if (--m_count == 0)
        delete this;
}

bool VellumMui::ExitInstance()
{
    return true;
}

bool VellumMui::Run(const void* icon, const char* title, const char* link)
{
    return runApplication(static_cast<const AppIcon*>(icon), title, link, [paths = m_startPaths] {
        auto form = std::make_unique<TConverterForm1>();
        if (!paths.isEmpty()) {
            // Once the event loop runs: the adding dialog is modal and needs the shown window.
            TConverterForm1* window = form.get();
            QMetaObject::invokeMethod(
                window, [window, paths] { window->DropPaths(paths); }, Qt::QueuedConnection);
        }
        return form;
    });
}

void VellumMui::SetArguments(int32_t count, const char* const* arguments)
{
    // Relative to the folder the program was started in, as a shell or file manager means them.
    m_startPaths.clear();
    for (int32_t i = 0; i < count && arguments; ++i) {
        if (arguments[i] && *arguments[i])
            m_startPaths.append(QFileInfo(QString::fromUtf8(arguments[i])).absoluteFilePath());
    }
    // A file named twice is one document; the adding dialog compares only with the list.
    m_startPaths.removeDuplicates();
}
