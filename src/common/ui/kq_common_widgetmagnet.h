#pragma once

#include <QObject>

class QWidget;

// Ties a slave window to a master window: the slave moves with the master, hides or minimises
// with it, and comes back with it when it was showing. It watches both through an event filter
// and deletes itself when either window is destroyed. It owns neither window.
class KQ_Common_WidgetMagnet : public QObject
{
    Q_OBJECT

public:
    // The master becomes the magnet's parent.
    KQ_Common_WidgetMagnet(QWidget* master, QWidget* slave);
    ~KQ_Common_WidgetMagnet() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    virtual void slotObjectDestroyed(QObject* object);

private:
    void handleMasterEvent(QEvent* event);
    void handleSlaveEvent(QEvent* event);
    void showSlaveAgain();

    QWidget* m_master;
    QWidget* m_slave;
    bool m_masterShown;
    bool m_slaveShown;
};
