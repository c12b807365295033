#pragma once
// The interface of the converter module "VellumMui", as the host calls it.

#include "plug/iplug.h"

class I_VellumMui : public I_Plug {
public:
    // Slot 3: does nothing and returns true.
    virtual bool ExitInstance() = 0;
    // Slot 4: runs the application until its main window closes; always returns true.
    // icon points to an AppIcon (appicon.h) or is null; title and link are UTF-8.
    virtual bool Run(const void* icon, const char* title, const char* link) = 0;
    // Slot 5: the host's command-line arguments after the program's name (UTF-8), handed
    // over before Run. The module copies them; the files and folders they name are added
    // to the list at start, as if dropped.
    virtual void SetArguments(int32_t count, const char* const* arguments) = 0;

protected:
    ~I_VellumMui() = default;
};
