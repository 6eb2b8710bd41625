#pragma once

#include <QModelIndex>
#include <QStringList>
#include <QVariant>

#include "kq_common_qsswidget.h"

class QHBoxLayout;
class QPushButton;
class QStandardItemModel;
class KQ_Common_WLineEdit;
class KQ_Common_WListView;

// A styled combo box built from a text field, a drop button and a popup list window of its own.
// Each row holds its display text and the caller's value in Qt::UserRole.
class KQ_Common_WComboBox : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_Common_WComboBox(QWidget* parent = nullptr);
    ~KQ_Common_WComboBox() override;

    QString text();
    void addItem(const QString& text, const QVariant& value);
    // Each text is also its row's value.
    void addItems(const QStringList& texts);
    void removeItem(int row);
    // Removes the rows only: the current index, the text shown and the popup height stay.
    void clear();
    int count();
    QVariant itemData(int row, int role);
    int findData(const QVariant& value, int role, int flags);
    int currentIndex();
    void setCurrentIndex(int row);
    void setEditable(bool editable);
    // Tab focus for the drop button; the QWidget overload stays available.
    void setFocusPolicy(bool focus);
    using QWidget::setFocusPolicy;
    void setItemHeight(int visibleRows, int itemHeight);
    void updateViewHeight();

signals:
    void sigClickCombox();
    // A receiver answers true when it handles the row itself; the selection then does not change.
    bool sigSelectLastItem(int row);
    void activated(int row);
    void activated(QString text);

protected slots:
    void slotShowView();
    void slotHideView();
    void slotSelectItem(QModelIndex index);

protected:
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QModelIndex m_currentIndex;
    int m_maxViewHeight;
    int m_itemHeight;
    QHBoxLayout* m_layout;
    QHBoxLayout* m_editLayout;
    KQ_Common_WListView* m_view;
    QStandardItemModel* m_model;
    KQ_Common_WLineEdit* m_lineEdit;
    QPushButton* m_showView;
};
