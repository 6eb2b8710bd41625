/*
 * Answers script dialogs at once, so a page's script goes on without waiting for the user, and
 * keeps the language it was last told.
 */
#include "kq_web_webpage.h"

#include <QWebEngineSettings>

KQ_Web_WebPage::KQ_Web_WebPage(QWebEngineProfile* profile, bool scrollBars, QObject* parent)
    : QWebEnginePage(profile, parent)
{
    if (!scrollBars)
        settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);
}

KQ_Web_WebPage::~KQ_Web_WebPage() = default;

QString KQ_Web_WebPage::language() const
{
    return m_language;
}

void KQ_Web_WebPage::slotLanguageChanged(QString language)
{
    m_language = language;
}

void KQ_Web_WebPage::javaScriptAlert(const QUrl&, const QString&)
{
}

bool KQ_Web_WebPage::javaScriptConfirm(const QUrl&, const QString&)
{
    return true;
}

bool KQ_Web_WebPage::javaScriptPrompt(const QUrl&, const QString&, const QString& defaultValue, QString* result)
{
    // Reported as accepted, so the script receives the default text and not the null that a
    // cancelled prompt gives.
    if (result)
        *result = defaultValue;
    return true;
}
