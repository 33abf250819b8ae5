#pragma once
// The toolkit's own texts (standard buttons, file dialogs, the edit boxes' menus) in
// Chinese, as every text of the programs is, whatever the user's locale. The programs' own
// texts are never translated: they go through no translation.

#include <memory>

class QTranslator;

// Installs the toolkit's Chinese translations for as long as it lives; without the
// translation files the texts stay English. Make it once the application object exists.
class TToolkitTranslations {
public:
    TToolkitTranslations();
    ~TToolkitTranslations();
    TToolkitTranslations(const TToolkitTranslations&) = delete;
    TToolkitTranslations& operator=(const TToolkitTranslations&) = delete;

    bool Installed() const { return m_installed; }

private:
    std::unique_ptr<QTranslator> m_translator;
    bool m_installed = false;
};
