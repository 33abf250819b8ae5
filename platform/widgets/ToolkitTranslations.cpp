#include "platform/widgets/ToolkitTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

TToolkitTranslations::TToolkitTranslations() : m_translator(std::make_unique<QTranslator>())
{
    // By name, not by the user's locale: the interface is Chinese throughout.
    m_installed = m_translator->load(QStringLiteral("qtbase_zh_CN"),
                                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                  && QCoreApplication::installTranslator(m_translator.get());
}

TToolkitTranslations::~TToolkitTranslations()
{
    if (m_installed)
        QCoreApplication::removeTranslator(m_translator.get());
}
