// Qt's own texts (the text boxes' edit menu, standard buttons) in Italian.
#pragma once

class QCoreApplication;

namespace zelora::ui {

// Installs Qt's Italian translation, whatever the user's language, where it is
// installed (Debian: qt6-translations-l10n); without it Qt's texts stay as
// they are. True if it was loaded.
bool useQtItalian(QCoreApplication& app);

}  // namespace zelora::ui
