#pragma once

#include "kq_common_qsswidget.h"

#include <QPointer>
#include <QSharedPointer>
#include <QString>

class QKeyEvent;
class QVBoxLayout;
class KQ_Common_MVDFactory;

// Hosts the search module's result page over the main window's tab pages: passes the search
// text on (queued) and the navigation keys (at once, while the key event lives).
class KQ_MainFrame_WSearchWidget : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_MainFrame_WSearchWidget(QWidget* parent = nullptr);
    ~KQ_MainFrame_WSearchWidget() override;

    // The search module's page, or null when the search factory was not there.
    QWidget* resultPage() const;

signals:
    void sigSearchChange(QString text);
    void sigKeyPressEvent(QKeyEvent* event);

public slots:
    void slotSearchChange(QString text);

private:
    QPointer<QWidget> m_resultPage;
    QSharedPointer<KQ_Common_MVDFactory> m_factory;
    QVBoxLayout* m_vlSearch;
};
