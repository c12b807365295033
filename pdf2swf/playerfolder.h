#pragma once
// The web player's files (Ruffle's self-hosted build) that a web page loads from the folder
// ruffle/ beside it. The program keeps its own copy in ruffle/ beside its executable.

#include <string>

namespace pdf2swf {

constexpr const char* playerFolderName = "ruffle";

// <executable's folder>/ruffle. Throws ConvertError when it holds no player.
std::string installedPlayerFolder();

// ruffle/ in the folder of the movie at moviePath.
std::string playerFolderBeside(const std::string& moviePath);

// Brings the player folder `to` up to date with `from` (creating it when missing): a file is
// copied when it is missing there or older than the program's copy, and keeps the program's
// copy's time, so the next movie written to the same folder copies nothing. Each file is
// written whole or not at all; the loader ruffle.js comes last, so it never names parts that
// are not there yet. Throws ConvertError.
void refreshPlayerFolder(const std::string& from, const std::string& to);

} // namespace pdf2swf
