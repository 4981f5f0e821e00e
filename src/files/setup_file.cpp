// SPDX-License-Identifier: MIT
#include "files/setup_file.h"

#include "model/number_text.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cctype>
#include <limits>

namespace {

bool exists(const std::string& path) { return QFileInfo::exists(QString::fromStdString(path)); }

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
    : besideProgram_(programFolder + "/language/" + std::string(kFileName))
    , userCopy_(userConfigFolder + "/" + std::string(kFileName))
{
}

void SetupFile::load()
{
    if (!(exists(userCopy_) && file_.load(userCopy_)))
        file_.load(besideProgram_);
}

StartupSettings SetupFile::read() const
{
    // The keys are read in the order the file has always had them; Skin,
    // Handshaking, StopBit and FactoryFres carry nothing the program uses.
    StartupSettings settings;
    settings.isFirstRun = parseTruthValue(file_.text(kSection, "IsFirstRun"));
    const auto port = parseInteger(file_.text(kSection, "comPort"));
    if (port && *port >= 0 && *port <= std::numeric_limits<int16_t>::max())
        settings.comPort = static_cast<int>(*port);
    settings.comPortName = file_.text(kSection, "comPortName");
    return settings;
}

std::string SetupFile::value(std::string_view key) const { return file_.text(kSection, key); }

bool SetupFile::write(std::string_view key, std::string_view value)
{
    file_.setValue(kSection, key, value);
    if (!exists(userCopy_) && file_.save(besideProgram_))
        return true;
    QDir().mkpath(QFileInfo(QString::fromStdString(userCopy_)).absolutePath());
    return file_.save(userCopy_);
}
