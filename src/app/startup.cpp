// SPDX-License-Identifier: MIT
#include "app/startup.h"

#include "files/doc_file.h"
#include "files/program_context.h"
#include "model/key_codes.h"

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
