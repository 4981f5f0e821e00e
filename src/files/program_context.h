// SPDX-License-Identifier: MIT
#pragma once

#include "files/language_texts.h"
#include "files/setup_file.h"
#include "model/document.h"

#include <string>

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
};
