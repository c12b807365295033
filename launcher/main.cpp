// The host: loads the plug-ins beside it, runs the converter module with the command line's
// arguments and unloads them again.

#include "launcher/pluginset.h"
#include "pagepress/module/appicon.h"
#include "pagepress/module/ivellummui.h"
#include "platform/filesystem.h"
#include "platform/process.h"
#include "plug/moduleregistry.h"

#include <cstdio>
#include <string>

extern const AppIcon applicationIcon;

namespace {

const char* const Title = "Brenlow PDF to Flash Converter";
const char* const Link = "https://www.brenlow.example/";
const char* const ModuleName = "VellumMui";

std::string describeUser(unsigned long id)
{
    const std::string name = platform::userName(id);
    return (name.empty() ? std::string("user") : "user " + name) + " (uid " + std::to_string(id) + ")";
}

// No plug-in is loaded yet, so what holds this process's registry name is a leftover of a
// killed earlier process with the same id, or was put there by someone else. The host says
// which object it leaves alone; false when the registry cannot be made safely at all.
bool clearRegistryName()
{
    bool usable = true;
    for (const Plug::HeldRegistryName& held : Plug::ClearLeftoverRegistry(Plug::Suffix)) {
        std::fprintf(stderr, "launcher: %s is held by %s and is not used; %s\n", held.path.c_str(),
                     describeUser(held.ownerId).c_str(),
                     held.blocksRegistry ? "the plug-in registry cannot be created, so the program stops"
                                         : "the plug-in registry lives elsewhere");
        usable = usable && !held.blocksRegistry;
    }
    return usable;
}

} // namespace

int main(int argc, char** argv)
{
    if (!clearRegistryName())
        return 1;

    const std::string exeDir = platform::executableFolder();
    PluginSet plugins;
    plugins.loadFolder(exeDir + "dll/");
    plugins.loadFolder(exeDir + "PlugDll/");

    I_VellumMui* module = Plug::CreateModuleAs<I_VellumMui>(ModuleName);
    if (!module) {
        std::fprintf(stderr,
                     "launcher: the converter module \"%s\" is missing or refused to start; "
                     "looked for *.%s plug-ins in %sdll/ and %sPlugDll/ (%d loaded)\n",
                     ModuleName, platform::pluginSuffix(), exeDir.c_str(), exeDir.c_str(), plugins.count());
        plugins.unloadAll();
        return 1;
    }
    // The documents a desktop's "Open with" or a shell names are the application's to add.
    module->SetArguments(argc - 1, argv + 1);
    module->Run(&applicationIcon, Title, Link);
    module->Release();
    plugins.unloadAll();
    return 0;
}
