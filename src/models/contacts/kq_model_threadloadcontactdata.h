#pragma once

#include <QThread>

// The contact list's loader: makes the first call into the contact service away from the GUI
// thread, then reports that the service is ready.
class KQ_Model_ThreadLoadContactData : public QThread
{
    Q_OBJECT

public:
    explicit KQ_Model_ThreadLoadContactData(QObject* parent = nullptr);
    ~KQ_Model_ThreadLoadContactData() override;

signals:
    void sigLoadFinished();

protected:
    void run() override;
};
