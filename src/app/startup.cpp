// SPDX-License-Identifier: MIT
#include "app/startup.h"

#include "files/doc_file.h"
#include "files/program_context.h"
#include "files/whole_file.h"
#include "model/key_codes.h"
#include "model/text_ids.h"

#include <QFileInfo>

#include <string>

namespace
{

void setRadioIdentityDefaults(Document& document)
{
    RadioIdentity& radio = document.radio;
    radio = RadioIdentity {};
    radio.ModelName = getModelName(radio.RadioId);
    document.applyRegion(radio.RegionCode);
}

void readSettings(ProgramContext& context)
{
    context.setup.load();
    context.document.comPortName = context.setup.read().comPortName;
}

// Why a file that is there was not read, for the report; empty when it reads.
std::string readProblem(const std::string& path)
{
    if (!QFileInfo::exists(QString::fromStdString(path)))
        return {};
    const FileBytes file = readWholeFile(QString::fromStdString(path), kLargestTextFile);
    return file.result.ok ? std::string() : " (not read: " + file.result.detail + ")";
}

std::string settingsProblem(const SetupFile& setup)
{
    if (setup.loadProblem().empty())
        return readProblem(setup.userPath());
    return " (not read: " + setup.loadProblem()
        + "; it is left as it is and the default settings apply)";
}

} // namespace

void checkStoredPort(ProgramContext& context, const std::vector<PortEntry>& ports)
{
    SetupFile& setup = context.setup;
    const StartupSettings settings = setup.read();
    Document& document = context.document;
    document.comPortName = settings.comPortName;

    settleStoredPort(document, settings.comPort, ports);

    // One write: each one reads the file again and saves it safely to disk.
    std::vector<std::pair<std::string, std::string>> values;
    if (settings.isFirstRun)
        values.emplace_back("IsFirstRun", "0");
    values.emplace_back("comPort", std::to_string(portNumberOf(document.comPortName)));
    if (document.comPortName != settings.comPortName)
        values.emplace_back("comPortName", document.comPortName);
    setup.write(values);
}

void prepareProgram(ProgramContext& context)
{
    // Numbers never go through the user's locale (see number_text.h), so
    // nothing has to be switched here and nothing restored at exit.
    context.texts.load(LanguageTexts::pathIn(context.programFolder));
    setRadioIdentityDefaults(context.document);
    readSettings(context);
    context.document.editing = EditPosition {};
    const FileResult defaults = newDocument(context.document, context.programFolder);
    context.startupNoticeId = defaults.noticeId;
    context.startupNoticeDetail = defaults.detail;
}

void prepareProgram(ProgramContext& context, const std::vector<PortEntry>& ports)
{
    prepareProgram(context);
    checkStoredPort(context, ports);
}

bool describeInstallation(const ProgramContext& context, std::string& report)
{
    const std::string language = LanguageTexts::pathIn(context.programFolder);
    const std::string defaults = defaultFilePath(context.document, context.programFolder);
    const bool textsFound = !context.texts.text(TextId::ProgramTitle).empty();
    const bool defaultsFound = QFileInfo::exists(QString::fromStdString(defaults));
    const std::string languageProblem = readProblem(language);
    report = "data folder: " + context.programFolder + "\n" + "language file: " + language
        + (textsFound                     ? ""
                : languageProblem.empty() ? " (missing)"
                                          : languageProblem)
        + "\n" + "factory defaults: " + defaults + (defaultsFound ? "" : " (missing)") + "\n"
        + "settings file: " + context.setup.userPath() + settingsProblem(context.setup) + "\n";
    return textsFound && defaultsFound;
}
