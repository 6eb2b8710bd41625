#pragma once

#include <QLabel>

class QAbstractScrollArea;
class QMovie;

// The cover a directory table lays over its rows while a search runs: the loading animation,
// 36 x 36, in its middle. Hidden when idle.
class KQ_EtpContact_WLoadingLabel : public QLabel
{
    Q_OBJECT
public:
    explicit KQ_EtpContact_WLoadingLabel(QWidget* parent = nullptr);
    ~KQ_EtpContact_WLoadingLabel() override;

    void start();
    void stop();
    // Covers the table without its scroll bars, the animation centred.
    void cover(const QAbstractScrollArea* view);

    QLabel* gifLabel() const { return m_gifLabel; }
    QMovie* movie() const { return m_movie; }

private:
    QLabel* m_gifLabel;
    QMovie* m_movie;
};
