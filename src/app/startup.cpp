// SPDX-License-Identifier: MIT
#include "app/startup.h"

#include "files/doc_file.h"
#include "files/program_context.h"
#include "model/key_codes.h"

#include <QFileInfo>

#include <string>

namespace {

void setRadioIdentityDefaults(Document& document)
{
    RadioIdentity& radio = document.radio;
    radio = RadioIdentity {};
    radio.ModelName = getModelName(radio.RadioId);
    document.applyRegion(radio.RegionCode);
}

void readSettings(ProgramContext& context, const std::vector<PortEntry>& ports)
{
    SetupFile& setup = context.setup;
    setup.load();
    const StartupSettings settings = setup.read();
    Document& document = context.document;
    document.comPortName = settings.comPortName;

    settleStoredPort(document, settings.comPort, ports);

    if (settings.isFirstRun)
        setup.write("IsFirstRun", "0");
    setup.write("comPort", std::to_string(portNumberOf(document.comPortName)));
    if (document.comPortName != settings.comPortName)
        setup.write("comPortName", document.comPortName);
}

} // namespace

void prepareProgram(ProgramContext& context, const std::vector<PortEntry>& ports)
{
    // Numbers never go through the user's locale (see number_text.h), so
    // nothing has to be switched here and nothing restored at exit.
    context.texts.load(LanguageTexts::pathIn(context.programFolder));
    setRadioIdentityDefaults(context.document);
    readSettings(context, ports);
    context.document.editing = EditPosition {};
    const FileResult defaults = newDocument(context.document, context.programFolder);
    context.startupNoticeId = defaults.noticeId;
    context.startupNoticeDetail = defaults.detail;
}

bool describeInstallation(const ProgramContext& context, std::string& report)
{
    const std::string language = LanguageTexts::pathIn(context.programFolder);
    const std::string defaults = defaultFilePath(context.document, context.programFolder);
    const bool textsFound = !context.texts.text(LanguageTexts::kProgramTitle).empty();
    const bool defaultsFound = QFileInfo::exists(QString::fromStdString(defaults));
    report = "data folder: " + context.programFolder + "\n" + "language file: " + language
        + (textsFound ? "" : " (missing)") + "\n" + "factory defaults: " + defaults
        + (defaultsFound ? "" : " (missing)") + "\n" + "settings file: " + context.setup.userPath()
        + "\n";
    return textsFound && defaultsFound;
}
