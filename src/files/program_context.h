// SPDX-License-Identifier: MIT
#pragma once

#include "files/language_texts.h"
#include "files/setup_file.h"
#include "model/document.h"

#include <memory>
#include <string>

class DemoRadio;

// What start-up prepares for the windows: where the program lives, its
// texts, its settings file and the one document.
struct ProgramContext {
    ProgramContext(std::string folder, std::string userConfigFolder)
        : programFolder(std::move(folder))
        , setup(programFolder, std::move(userConfigFolder))
    {
    }

    std::string programFolder;
    LanguageTexts texts;
    SetupFile setup;
    Document document;
    // What loading the factory defaults at start-up had to tell the user
    // (FileResult::noticeId, 0 for nothing), with its detail.
    int startupNoticeId = 0;
    std::string startupNoticeDetail;
    // The built-in demo radio, made when first chosen; it keeps what is
    // written to it until the program ends.
    std::shared_ptr<DemoRadio> demoRadio;
};
