// SPDX-License-Identifier: MIT
#include "files/setup_file.h"

#include "files/file_name.h"
#include "model/number_text.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <limits>

#include <sys/stat.h>

namespace
{

// Also a link that leads nowhere, or a name that cannot be looked at: what
// stands there is not the program's to replace.
bool exists(const std::string& path)
{
    struct stat status {
    };
    return ::lstat(fileNameBytes(fileNameText(path)).constData(), &status) == 0
        || (errno != ENOENT && errno != ENOTDIR);
}

std::string lowered(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

} // namespace

bool parseTruthValue(std::string_view text)
{
    const std::string value = lowered(text);
    return value == "1" || value == "-1" || value == "true";
}

SetupFile::SetupFile(std::string programFolder, std::string userConfigFolder)
    : shipped_(programFolder + "/language/" + std::string(kFileName))
    , user_(userConfigFolder + "/" + std::string(kFileName))
{
}

void SetupFile::load()
{
    defaults_.load(shipped_);
    if (exists(user_)) {
        // One that cannot be read is left alone: the shipped values stand in.
        if (const FileResult read = file_.read(user_); !read.ok)
            loadProblem_ = read.detail.empty() ? "it cannot be read" : read.detail;
        return;
    }
    // The first run starts from the shipped values; its first write (the
    // start-up's own, once the window shows) keeps them in the user file.
    file_.loadFromText(defaults_.toText());
}

StartupSettings SetupFile::read() const
{
    // The keys are read in the order the file has always had them; Skin,
    // Handshaking, StopBit and FactoryFres carry nothing the program uses.
    StartupSettings settings;
    settings.isFirstRun = parseTruthValue(value("IsFirstRun"));
    const auto port = parseInteger(value("comPort"));
    if (port && *port >= 0 && *port <= std::numeric_limits<int16_t>::max())
        settings.comPort = static_cast<int>(*port);
    settings.comPortName = value("comPortName");
    return settings;
}

std::string SetupFile::value(std::string_view key) const
{
    if (auto own = file_.value(kSection, key))
        return *own;
    return defaults_.text(kSection, key);
}

bool SetupFile::write(std::string_view key, std::string_view value)
{
    return write({ { std::string(key), std::string(value) } });
}

bool SetupFile::write(const std::vector<std::pair<std::string, std::string>>& values)
{
    // Another copy of the program may have written the file since it was
    // read: start from what is there now, so its keys are not undone.
    IniFile current;
    bool readable = loadProblem_.empty();
    if (readable && exists(user_)) {
        readable = current.load(user_);
        if (readable)
            file_ = current;
    }
    for (const auto& [key, text] : values)
        file_.setValue(kSection, key, text);
    // What could not be read would be replaced by what little was read.
    if (!writesAllowed_ || !readable)
        return false;
    QDir().mkpath(QFileInfo(QString::fromStdString(user_)).absolutePath());
    return file_.save(user_).ok;
}
