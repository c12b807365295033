// The worker with the real converter tool of the staged installation.

#include "missingtool.h"
#include "pagepress/conversion/convertthread.h"

#include "pagepress/conversion/commandline.h"
#include "pagepress/conversion/conversionview.h"
#include "pagepress/documents/titeminfo.h"
#include "pagepress/module/muicontext.h"
#include "uikit/testing/guiapp.h"
#include "uikit/testing/scriptedmessageservice.h"

#include "fixturefiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <atomic>
#include <cstdlib>
#include <mutex>

namespace {

// Keeps the last page total and every reported page. The worker fills pages under the lock, and
// the test reads it only after the thread is gone.
class PageRecorder final : public ConversionView {
public:
    void StartDocument(const QString&, int pageTotal) override { total = pageTotal; }
    void PageSeen(int page) override
    {
        std::lock_guard lock(mutex);
        pages.push_back(page);
    }

    int total = 0;
    std::mutex mutex;
    std::vector<int> pages;
};

TEST(EndToEnd, NamesWithQuotesBlanksAndNonAsciiLettersConvertForEveryOutputType)
{
    guiApp();
    // PP_STAGE_DIR names the staged installation, which serves as the program folder the tool is
    // looked up in.
    const QString stage = QString::fromLocal8Bit(std::getenv("PP_STAGE_DIR")) + "/";
    // Without an executable tool there, the test is skipped rather than failed.
    if (!QFileInfo(ToolPath(stage)).isExecutable())
        SKIP_FOR_MISSING_TOOL("the converter tool is not staged at " << ToolPath(stage).toStdString());

    MuiContext context;
    context.ExeDir = stage;
    // The worker finds the tool through this published context, so it is set before the thread
    // starts and cleared once the thread is gone.
    SetMuiContext(&context);

    // Blanks and non-ASCII letters in the work folder put those characters into every path the
    // tool receives.
    QTemporaryDir work(QDir::tempPath() + "/pp conv ÄÖ XXXXXX");
    const QString source = QString::fromStdString(fixturefiles::path("refcard-a4.pdf").string());
    const QString outputFolder = work.path() + "/out put";
    ASSERT_TRUE(QDir().mkpath(outputFolder));
    // There is one name per output type 0, 1 and 2, covering quotes, backslashes, extra dots and
    // non-ASCII letters.
    const QString names[] = {"Grüße \"quoted\" 文件.pdf", "a 'b' \\c.v2.pdf", "Ωmega.pdf"};
    std::vector<TItemInfo> documents;
    for (int type = 0; type < 3; ++type) {
        ASSERT_TRUE(QFile::copy(source, work.path() + "/" + names[type])) << source.toStdString();
        TItemInfo& item = documents.emplace_back();
        item.name = names[type];
        item.path = work.path() + "/" + names[type];
        item.pageCount = 3;
        item.pageMode = PageMode::PageRange;
        // Pages 1 and 3 of the three-page fixture give a page total of 2.
        item.pageRange = "1,3";
        item.outputType = type;
        item.checked = 1;
    }

    uikit::ScriptedMessageService messages;
    uikit::Messages::Installer installMessages(messages);
    PageRecorder view;
    {
        // The thread object ends within this scope, before the context is cleared.
        ConvertThread thread(&view);
        thread.OutputFolder = outputFolder;
        thread.Documents = documents;
        thread.Start();
        thread.WaitFor();
    }
    SetMuiContext(nullptr);

    EXPECT_TRUE(messages.calls().isEmpty()) << messages.texts().join(", ").toStdString();
    EXPECT_EQ(view.total, 2);
    // The last page of the selection is the last one the tool names.
    ASSERT_FALSE(view.pages.empty());
    // The last page named is 3, the end of the selection, and not the count of 2.
    EXPECT_EQ(view.pages.back(), 3);

    for (const QString& name : names) {
        // OutputBaseName yields the movie name the worker derives from the document name.
        QFile movie(outputFolder + "/" + OutputBaseName(name) + ".swf");
        ASSERT_TRUE(movie.open(QIODevice::ReadOnly)) << "no movie for " << name.toStdString();
        const QByteArray signature = movie.read(3);
        // Either the uncompressed or the compressed SWF signature counts as a real movie.
        EXPECT_TRUE(signature == "FWS" || signature == "CWS") << signature.toStdString();
    }
}

} // namespace
