/*
 * Tests WriteLanguageSupportFile, which writes the file "add-to-xpdfrc" inside the RC2 folder of a
 * given executable folder. The first test compares the file byte for byte: seven newline-ended
 * lines, each quoting the folder as UTF-8, then one trailing NUL byte. The second test shows that
 * an existing file is left as it is and the call returns false, whether the file is fresh or holds
 * other text. The third test shows that without an RC2 folder the call returns false and creates
 * nothing. Each test works in its own QTemporaryDir, so the tests share no state.
 */
#include "pagepress/mainwindow/languagesupportfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Sets the file's modification time.
bool backdate(const QString& path, const QDateTime& time)
{
    QFile file(path);
    // The file must be open before setFileTime can change it; a failure in either step returns
    // false, so callers can ASSERT on the result.
    return file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array, so a missing file simply compares unequal
    // to the expected bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(LanguageSupportFile, FirstStartWritesTheSevenLinesByteForByte)
{
    QTemporaryDir root;
    // Blanks and non-ASCII letters in the folder must pass through unchanged.
    const QString exeDir = root.path() + "/Prog ramm \u00e9\u4e2d/";
    ASSERT_TRUE(QDir().mkpath(exeDir + "RC2"));

    // True here means the file was written, since none existed yet.
    EXPECT_TRUE(WriteLanguageSupportFile(exeDir));
    const QByteArray f = exeDir.toUtf8();
    // exeDir ends in "/", so each quoted path reads folder + "RC2/…". The tabs and spaces between
    // fields are part of the expected bytes, and the final QByteArray(1, '\0') adds the single NUL
    // after the last newline.
    const QByteArray expected = "cidToUnicode\tAdobe-GB1\t\"" + f
                                + "RC2/Adobe-GB1.cidToUnicode\"\n"
                                  "unicodeMap  ISO-2022-CN    \""
                                + f
                                + "RC2/ISO-2022-CN.unicodeMap\"\n"
                                  "unicodeMap\tEUC-CN\t\t\""
                                + f
                                + "RC2/EUC-CN.unicodeMap\"\n"
                                  "unicodeMap\tGBK\t\t\""
                                + f
                                + "RC2/GBK.unicodeMap\"\n"
                                  "cMapDir    Adobe-GB1   \""
                                + f
                                + "RC2/CMap\"\n"
                                  "toUnicodeDir   \""
                                + f
                                + "RC2/CMap\"\n"
                                  "displayCIDFontTT   Adobe-GB1   \""
                                + f + "RC2/CMap/Gbsn00lp.ttf\"\n" + QByteArray(1, '\0');
    const QByteArray written = readAll(exeDir + "RC2/add-to-xpdfrc");
    EXPECT_EQ(written, expected);
    EXPECT_EQ(written.back(), '\0');
    // The NUL follows the seventh newline, so the count is exactly 7 and not 8.
    EXPECT_EQ(written.count('\n'), 7);
}

TEST(LanguageSupportFile, ExistingFileIsNeverRewritten)
{
    QTemporaryDir root;
    const QString exeDir = root.path() + "/";
    ASSERT_TRUE(QDir().mkpath(exeDir + "RC2"));
    const QString path = exeDir + "RC2/add-to-xpdfrc";
    ASSERT_TRUE(WriteLanguageSupportFile(exeDir));
    // Dated back, so that a rewrite could not keep the same time.
    const QDateTime firstWrite(QDate::currentDate().addDays(-1), QTime(12, 0));
    ASSERT_TRUE(backdate(path, firstWrite));

    EXPECT_FALSE(WriteLanguageSupportFile(exeDir));
    // An unchanged modification time shows that the false return also wrote nothing.
    EXPECT_EQ(QFileInfo(path).lastModified(), firstWrite);

    // A moved installation keeps the file with the old paths, whatever it holds.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("old paths");
    file.close();
    // With changed content, the content itself, not the time, shows the file was kept.
    EXPECT_FALSE(WriteLanguageSupportFile(exeDir));
    EXPECT_EQ(readAll(path), "old paths");
}

TEST(LanguageSupportFile, NoRc2FolderMeansNoFile)
{
    QTemporaryDir root;
    const QString exeDir = root.path() + "/";
    EXPECT_FALSE(WriteLanguageSupportFile(exeDir));
    // The call must not create the missing folder on its way.
    EXPECT_FALSE(QFileInfo::exists(exeDir + "RC2"));
    EXPECT_FALSE(QFileInfo::exists(exeDir + "RC2/add-to-xpdfrc"));
}

} // namespace
