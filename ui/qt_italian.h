// Qt's own texts (the text boxes' edit menu, standard buttons) in Italian.
#pragma once

class QCoreApplication;

namespace zelora::ui {

// Installs Qt's Italian translation, whatever the user's language, where it is
// installed (Debian: qt6-translations-l10n); without it Qt's texts stay as
// they are. True if it was loaded, now or before: it is loaded once. The text
// boxes ask for it when the first is made (their edit menu is where Qt's
// texts show), so that a game that never shows one never maps it.
bool useQtItalian(QCoreApplication& app);

}  // namespace zelora::ui
