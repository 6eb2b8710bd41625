#pragma once

#include "kq_common_qsswidget.h"

#include <QString>

class QLabel;
class QPushButton;

// One picture of the avatar history strip, with a delete button shown while the mouse is over it.
class KQ_Setting_WImgListItem : public KQ_Common_QssWidget
{
    Q_OBJECT
public:
    KQ_Setting_WImgListItem(int row, QString path, QWidget* parent = nullptr);
    ~KQ_Setting_WImgListItem() override;

    void setDeleteDisabled(bool disabled);
    void setPixmap(QString path);
    QString path() const;
    QPushButton* deleteButton() const;

signals:
    void sigDeleteItem(int row);

public slots:
    void slotDeletItem();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int m_row;
    QString m_path;
    bool m_noDelete = false;
    QLabel* m_image = nullptr;
    QPushButton* m_delete = nullptr;
};
