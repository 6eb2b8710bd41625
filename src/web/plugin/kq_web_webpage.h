#pragma once

#include <QString>
#include <QWebEnginePage>

class QWebEngineProfile;

// The page of a web window: script dialogs are answered without asking the user (an alert shows
// nothing, a confirmation is yes, a prompt takes its default text); without the scroll-bar flag
// the page shows no scroll bars.
class KQ_Web_WebPage : public QWebEnginePage
{
    Q_OBJECT
public:
    KQ_Web_WebPage(QWebEngineProfile* profile, bool scrollBars, QObject* parent = nullptr);
    ~KQ_Web_WebPage() override;

    QString language() const;

public slots:
    void slotLanguageChanged(QString language);

protected:
    void javaScriptAlert(const QUrl& securityOrigin, const QString& msg) override;
    bool javaScriptConfirm(const QUrl& securityOrigin, const QString& msg) override;
    bool javaScriptPrompt(const QUrl& securityOrigin, const QString& msg, const QString& defaultValue, QString* result) override;

private:
    QString m_language;
};
