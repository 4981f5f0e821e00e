// SPDX-License-Identifier: MIT
#include "files/language_texts.h"

std::string LanguageTexts::pathIn(const std::string& programFolder)
{
    return programFolder + "/" + std::string(kFolder) + "/" + std::string(kFileName);
}

bool LanguageTexts::load(const std::string& path) { return file_.load(path); }

std::string LanguageTexts::text(int id) const { return file_.text("OTHER", std::to_string(id)); }

std::string LanguageTexts::msgText(int id) const { return file_.text("MSG", std::to_string(id)); }
