#pragma once

#include "kq_common_qsswidget.h"

#include <QDateTime>
#include <QTimer>

class QComboBox;
class QLabel;
class QLineEdit;
class QStringListModel;

// The search bar above every history list: a search field that reports its text one second
// after the last keystroke (and at once on Enter), with null dates.
class KQ_History_WSearchTitle : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_History_WSearchTitle(QWidget* parent = nullptr);
    ~KQ_History_WSearchTitle() override;

    static constexpr int InputDelayMs = 1000;

    QComboBox* m_combobox = nullptr;
    QWidget* m_wsearch = nullptr;
    QLineEdit* m_lineedit = nullptr;
    QLabel* m_lineLab = nullptr;

signals:
    void sigSearch(bool scope, QString text, QDateTime from, QDateTime to);

public slots:
    void slotBtnClicked();
    void slotTextChanged(QString text);
    void slotInputTimeOut();

private:
    void emitSearch();

    QTimer m_inputTimer;
    QStringListModel* m_scopeModel = nullptr;
};
