// SPDX-License-Identifier: MIT
#include "ui/main_window.h"

#include "files/program_context.h"
#include "ui/caption_loader.h"

FrmMain::FrmMain(ProgramContext& context, QWidget* parent)
    : QMainWindow(parent)
    , context_(context)
{
    caption::setTextId(this, LanguageTexts::kProgramTitle);
    loadFormCaptions(this, context_.texts);
}
