#pragma once

#include "kq_common_qsswidget.h"

#include <QList>
#include <QString>

class QHBoxLayout;
class QLabel;
class QMovie;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QVBoxLayout;

// The emoticon picker: a pop-up with pages of animated emoticons, 48 to a page (4 rows of 12),
// read once from the list ":/faceexpress/facebox.txt". A press on a face reports its code and
// picture and hides the picker; hiding for any reason is reported too.
class KQ_IM_WFaceExpress : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_IM_WFaceExpress(QWidget* parent = nullptr);
    // The same picker over another list file (tests).
    KQ_IM_WFaceExpress(QString listFile, QWidget* parent);
    ~KQ_IM_WFaceExpress() override;

    static constexpr int Rows = 4;
    static constexpr int Columns = 12;

    int faceCount() const { return m_faces.size(); }
    int pageCount() const { return m_pageCount; }
    int currentPage() const { return m_currentPage; }
    // The face at an index in list order: its picture path and code.
    QString facePath(int index) const;
    QString faceCode(int index) const;
    QMovie* faceMovie(int index) const;
    // The page table of a page, for tests.
    QTableWidget* pageTable(int page) const;
    QLabel* currentPageLabel() const { return m_showCurPage; }
    QLabel* pageCountLabel() const { return m_showTotalPages; }

signals:
    // The user chose an emoticon: (emoticon code, picture path).
    void sigInputExpress(QString code, QString path);
    // The picker was hidden, for whatever reason.
    void sigHide();

public slots:
    void selectFace(int row, int column);
    void prePage();
    void nextPage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Face
    {
        QString path;
        QString code;
        QLabel* label = nullptr;
        QMovie* movie = nullptr;
    };

    void initUi();
    void loadFaceList(const QString& listFile);
    void addFace(QString path, QString code);
    void placeFace(Face* face);
    void initPageTable(int rows, int columns, QTableWidget* table);
    void updatePageLabels();

    QVBoxLayout* m_mainLayout = nullptr;
    QHBoxLayout* m_pageBar = nullptr;
    QList<Face*> m_faces;
    QStackedWidget* m_faceWidget = nullptr;
    QLabel* m_showCurPage = nullptr;
    QLabel* m_SeparatorIcon = nullptr;
    QLabel* m_showTotalPages = nullptr;
    QPushButton* m_prePage = nullptr;
    QPushButton* m_nextPage = nullptr;
    int m_currentPage = 0;
    int m_pageCount = 0;
    int m_nextRow = 0;
    int m_nextColumn = 0;
};
