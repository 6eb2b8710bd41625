#pragma once

#include <QWidget>

// Shown at the end of start-up while the client has no login controller: says that the client
// is ready and what it runs with. Closing it ends the client.
class KQ_App_ReadyWindow : public QWidget
{
    Q_OBJECT
public:
    explicit KQ_App_ReadyWindow(QWidget* parent = nullptr);
    ~KQ_App_ReadyWindow() override;

signals:
    void sigClosed();

protected:
    void closeEvent(QCloseEvent* event) override;
};
