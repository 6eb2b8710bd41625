#pragma once

#include <QWidget>

// Says that the client is ready and what it runs with. Closing it ends the client. Stand-in
// until the main window exists: shown after a finished login with the account signed in.
class KQ_App_ReadyWindow : public QWidget
{
    Q_OBJECT
public:
    explicit KQ_App_ReadyWindow(const QString& signedInAccount = QString(), QWidget* parent = nullptr);
    ~KQ_App_ReadyWindow() override;

signals:
    void sigClosed();

protected:
    void closeEvent(QCloseEvent* event) override;
};
