/*
 * Helpers for the engine tests. They make a private temporary folder with mkdtemp and remove it
 * recursively, read and write whole files as bytes, and generate a one-page PDF. run starts a
 * program through posix_spawnp without a shell and collects its standard output through a pipe,
 * and pdfinfoPages parses the Pages line that run captures from pdfinfo.
 */
#include "testfiles.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

extern char** environ;

namespace testfiles {

TempDir::TempDir()
{
    // mkdtemp replaces the trailing XXXXXX in place and creates the folder, so the string handed
    // to it must be writable.
    std::string pattern = (std::filesystem::temp_directory_path() / "rasterpdf-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
}

TempDir::~TempDir()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

std::string blackPagePdf(int width, int height, int rotate)
{
    // The content stream sets the fill colour to black, adds a rectangle the size of the MediaBox
    // and fills it, covering the whole page.
    const std::string content = "0 0 0 rg 0 0 " + std::to_string(width) + " " + std::to_string(height) + " re f\n";
    const std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + std::to_string(width) + " " + std::to_string(height)
            + "] /Rotate " + std::to_string(rotate) + " /Resources << >> /Contents 4 0 R >>",
        "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "endstream",
    };
    std::string pdf = "%PDF-1.4\n";
    std::vector<size_t> offsets;
    for (size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const size_t xref = pdf.size();
    // This is one subsection starting at object 0, the free-list head, followed by one entry per
    // object, so 4 objects give "0 5".
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (size_t offset : offsets) {
        char line[32];
        // Each entry must be exactly 20 bytes: 10 digits, a space, a 5-digit generation, a space,
        // "n", a space and a newline.
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
        pdf += line;
    }
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
           + std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

int run(const std::vector<std::string>& argv, std::string* output)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::vector<char*> args;
    for (const auto& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    std::string text;
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<size_t>(got));
    ::close(pipeFds[0]);
    // The pipe is drained even when the spawn failed, and then -1 is returned; a child ended by a
    // signal also yields -1.
    if (spawned != 0)
        return -1;
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (output)
        *output = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int pdfinfoPages(const std::filesystem::path& pdf)
{
    std::string output;
    if (run({"pdfinfo", pdf.string()}, &output) != 0)
        return -1;
    std::smatch match;
    // std::regex's ^ matches only at the start of the text, so the \n alternative lets a Pages
    // line be found anywhere in the output.
    static const std::regex pagesLine(R"((?:^|\n)Pages:\s+(\d+))");
    return std::regex_search(output, match, pagesLine) ? std::stoi(match[1]) : -1;
}

} // namespace testfiles
