// SPDX-License-Identifier: GPL-3.0-or-later

// The program in the desktop's language: its own words and Qt's.
#pragma once

class QTranslator;

namespace translations {

// Loads the program's words in the first of the desktop's languages that it has, English
// where it has none of them; false where the catalogues are missing.
bool loadProgramWords(QTranslator &translator);

// Installs the program's words in the first of the desktop's languages that it has,
// English where it has none of them, and Qt's own words in the same language.
void install();

} // namespace translations
