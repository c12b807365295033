/*
 * Tests the start code: the folder rules of makeMuiContext, and readProductVersion with and
 * without the option-store plug-in. It also checks that runApplication publishes one context
 * pointer, seen alike from the main thread and a worker and withdrawn after the run. Finally,
 * exceptions from the form factory are reported through a scripted message service while
 * runApplication still returns true.
 */
#include "pagepress/module/applicationstart.h"

#include "platform/dynamiclibrary.h"
#include "uikit/testing/scriptedmessageservice.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <fstream>
#include <stdexcept>
#include <thread>

namespace {

const char* const Title = "Brenlow PDF to Flash Converter";

// Loads the real option-store plug-in for the length of a test.
class OptionStorePlugin {
public:
    // The library path comes from the build as OPTIONSTORE_PLUGIN; the version test relies on
    // loading it to make the option store available.
    OptionStorePlugin() { m_handle = platform::loadLibrary(OPTIONSTORE_PLUGIN); }
    ~OptionStorePlugin() { platform::unloadLibrary(m_handle); }
    bool isLoaded() const { return m_handle != nullptr; }

private:
    platform::LibraryHandle m_handle = nullptr;
};

TEST(ApplicationStart, ContextFoldersFollowTheExecutableFolderAndTitle)
{
    const MuiContext context = makeMuiContext("/opt/App/", Title, "link text");
    EXPECT_EQ(context.ExeDir, "/opt/App/");
    EXPECT_EQ(context.ResourceDir, "/opt/App/sys/soft/Brenlow PDF to Flash Converter/");
    EXPECT_EQ(context.Company, "Brenlow Studio");
    EXPECT_EQ(context.Title, Title);
    EXPECT_EQ(context.Link, "link text");
    EXPECT_TRUE(context.Version.isEmpty());
}

TEST(ApplicationStart, VersionComesFromTheInstalledConfigThroughTheOptionStore)
{
    // Nothing has loaded the plug-in yet, so no option store exists and the result is empty.
    EXPECT_TRUE(readProductVersion(STAGED_CONFIG).isEmpty()) << "no option store loaded yet";

    OptionStorePlugin plugin;
    ASSERT_TRUE(plugin.isLoaded());
    // STAGED_CONFIG and PROJECT_VERSION_TEXT both come from the build; the staged config must
    // carry the project's version.
    EXPECT_EQ(readProductVersion(STAGED_CONFIG), PROJECT_VERSION_TEXT);

    const std::string emptyVersion = testing::TempDir() + "empty-version.xml";
    std::ofstream(emptyVersion) << "<product><version></version></product>";
    // A present but empty element and a file that does not exist both give an empty version.
    EXPECT_TRUE(readProductVersion(QString::fromStdString(emptyVersion)).isEmpty());
    EXPECT_TRUE(readProductVersion("/nonexistent/config.xml").isEmpty());
}

TEST(ApplicationStart, RunPublishesTheContextToEveryThreadUntilTheMainFormCloses)
{
    OptionStorePlugin plugin;
    MuiContext* seenOnMain = nullptr;
    MuiContext* seenOnWorker = nullptr;
    QString version;
    // The factory runs after the context is published. The form closes itself on the first pass of
    // the event loop, and closing the only window ends exec.
    const bool result = runApplication(nullptr, Title, "l", [&] {
        seenOnMain = GetMuiContext();
        // Joined at once, so seenOnWorker is set before the factory returns.
        std::thread([&] { seenOnWorker = GetMuiContext(); }).join();
        version = seenOnMain ? seenOnMain->Version : QString();
        auto form = std::make_unique<QWidget>();
        QTimer::singleShot(0, form.get(), &QWidget::close);
        return form;
    });
    EXPECT_TRUE(result);
    ASSERT_NE(seenOnMain, nullptr);
    EXPECT_EQ(seenOnWorker, seenOnMain);
    EXPECT_EQ(GetMuiContext(), nullptr) << "the context ends with the run";
}

TEST(ApplicationStart, ExceptionsDuringStartAreShownAndRunStillReturnsTrue)
{
    // While installed, uikit::Messages routes to the scripted service, so the failures are
    // recorded instead of shown.
    uikit::ScriptedMessageService messages;
    uikit::Messages::Installer installed(messages);

    EXPECT_TRUE(runApplication(nullptr, Title, "", []() -> std::unique_ptr<QWidget> {
        throw std::runtime_error("the main window could not be built");
    }));
    // A thrown value that is not a std::exception reaches the catch-all and is shown with empty
    // text.
    EXPECT_TRUE(runApplication(nullptr, Title, "", []() -> std::unique_ptr<QWidget> { throw 42; }));

    // Two failing runs, two messages: each exception produces exactly one message box.
    ASSERT_EQ(messages.calls().size(), 2);
    EXPECT_EQ(messages.calls()[0].text, "the main window could not be built");
    EXPECT_EQ(messages.calls()[0].caption, Title);
    EXPECT_EQ(messages.calls()[0].icon, uikit::MessageIcon::Critical);
    EXPECT_EQ(messages.calls()[1].text, "");
    // The failing path withdraws the context too.
    EXPECT_EQ(GetMuiContext(), nullptr);
}

} // namespace
