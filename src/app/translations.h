#pragma once

class QCoreApplication;

// Installs Tovanel's catalog and Qt's own for the user's languages (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG), so that what Qt draws itself, a text field's context menu say, speaks the same language.
// A language without a catalog leaves the English source texts.
void installTranslations(QCoreApplication &app);
