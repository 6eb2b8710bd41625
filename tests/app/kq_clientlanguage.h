#pragma once

#include <QString>
#include <QTranslator>

// The client in one language for a test: its translations installed, the setting naming the
// language and the language's sheet applied, as start-up does. Chinese, the client's own
// language, again when it goes.
class KqClientLanguage
{
public:
    explicit KqClientLanguage(const QString& language);
    ~KqClientLanguage();
    KqClientLanguage(const KqClientLanguage&) = delete;
    KqClientLanguage& operator=(const KqClientLanguage&) = delete;

    // False when the language's translations could not be read (Chinese needs none).
    bool loaded() const { return m_loaded; }
    // Names the language in the setting again: signing in reads the setting anew.
    void nameInSetting() const;

private:
    QString m_language;
    QTranslator m_translator;
    bool m_loaded = true;
};
