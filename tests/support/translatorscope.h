#pragma once

#include <QCoreApplication>
#include <QTranslator>

// Installs a translator for as long as the scope lives, so a failing check
// never leaves it installed for the tests after it. The translator stays the
// caller's.
class TranslatorScope
{
public:
    explicit TranslatorScope(QTranslator &translator)
        : m_translator(translator), m_installed(QCoreApplication::installTranslator(&translator))
    {
    }
    ~TranslatorScope() { QCoreApplication::removeTranslator(&m_translator); }
    TranslatorScope(const TranslatorScope &) = delete;
    TranslatorScope &operator=(const TranslatorScope &) = delete;

    bool installed() const { return m_installed; }

    // What `build` returns when it runs with the translator installed.
    template <typename Build> static auto under(QTranslator &translator, Build build) -> decltype(build())
    {
        const TranslatorScope scope(translator);
        return build();
    }

    // The same with two translators installed, `second` looked up first.
    template <typename Build>
    static auto under(QTranslator &first, QTranslator &second, Build build) -> decltype(build())
    {
        const TranslatorScope outer(first);
        const TranslatorScope inner(second);
        return build();
    }

private:
    QTranslator &m_translator;
    bool m_installed;
};
