/*
 * Turns stored chat text into a rich-text row and lends its helpers to other history rows. The
 * text is cut at the style marker, escaped and given emoticon pictures by buildContentHtml;
 * appendContent then splits it into lines, has linkify add anchors and appends each line to the
 * browser. Before that, initData measures the raw text, which sets the row's height, the font and
 * textColor. Clicks on links do not load in the browser but go through routeLinks to openLink.
 */
#include "kq_history_textmsg.h"

#include "kq_common_abstractitemmodel.h"
#include "kq_common_faceexpressdictionary.h"
#include "kq_common_functions.h"
#include "kq_common_messagehtml.h"
#include "kq_common_objectmgr.h"
#include "kq_common_textbrowser.h"
#include "kq_history_rowparts.h"
#include "kq_history_rowtime.h"
#include "kq_model_historymsgitemdata.h"
#include "xs_contact.h"

#include <QDebug>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The raw text of an escaped piece (the link's address is built from what the user wrote).
QString unescape(QString html)
{
    html.replace(QLatin1String("&lt;"), QLatin1String("<"));
    html.replace(QLatin1String("&gt;"), QLatin1String(">"));
    html.replace(QLatin1String("&quot;"), QLatin1String("\""));
    // The ampersand is restored last: the literal text "&lt;", escaped to "&amp;lt;", must come
    // back as written and not turn into an angle bracket.
    html.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return html;
}

QString anchor(const QString& before, const QString& shown, const QString& address)
{
    // Encoded as a URL first and then escaped for the attribute, so that a quote or ampersand in
    // the address cannot end or alter the href.
    const QString href = QString::fromLatin1(QUrl(unescape(address)).toEncoded()).toHtmlEscaped();
    return QStringLiteral("%1<a href=\"%2\">%3</a>").arg(before, href, shown);
}

} // namespace

KQ_History_TextMsg::KQ_History_TextMsg(const QModelIndex& index, int rowWidth, QWidget* parent)
    : KQ_Common_AbstractItemWidget(parent)
    , width(rowWidth)
{
    if (!KQ_History_RowParts::messageOf(index, historyData)) {
        qDebug() << "KQ_History_TextMsg::KQ_History_TextMsg" << "isNULL";
        return;
    }
    m_isSend = historyData.isSend != 0;
    setStyleSheet(readTextFile(QStringLiteral(":/qss/kq_history_textmsg.qss")));
    setupUi();
}

KQ_History_TextMsg::~KQ_History_TextMsg() = default;

KQ_Common_FaceExpressDictionary* KQ_History_TextMsg::dictionary()
{
    return qobject_cast<KQ_Common_FaceExpressDictionary*>(KQ_Common_ObjectMgr::getInstance()->getObject(QStringLiteral("imEmotion")).data());
}

QString KQ_History_TextMsg::buildContentHtml(const QString& text)
{
    // Without a marker the whole text is taken. Escaping comes before the pictures go in, or their
    // tags would be escaped too.
    QString html = text.section(KQ_Common_FaceExpressDictionary::styleMarker, 0, 0).toHtmlEscaped();
    const KQ_Common_FaceExpressDictionary* faces = dictionary();
    if (!faces)
        return html;
    const QStringList codes = faces->codes();
    const QStringList images = faces->images();
    // Codes and images are paired by position, so lists of different length give text without
    // pictures.
    if (codes.isEmpty() || codes.size() != images.size())
        return html;
    for (int i = 0; i < codes.size(); ++i) {
        // The code is escaped as well because it is sought in escaped text.
        const QString code = codes.at(i).toHtmlEscaped();
        const QString picture = QStringLiteral("<img src=\"%1\"/>").arg(images.at(i).toHtmlEscaped());
        // The widest match goes first so that a picture swallows one blank on each side; were the
        // bare code replaced first, those blanks would stay. With the code ":)" the text "a :) b"
        // becomes a, picture, b without blanks.
        html.replace(QLatin1Char(' ') + code + QLatin1Char(' '), picture);
        html.replace(code + QLatin1Char(' '), picture);
        html.replace(code, picture);
    }
    return html;
}

QString KQ_History_TextMsg::linkify(const QString& line)
{
    QString out;
    // Empty words are kept, so two blanks in a row stay two; a picture tag is likewise split at
    // its blank and joined again.
    for (const QString& word : line.split(QLatin1Char(' '))) {
        QString converted = word;
        const int http = word.indexOf(QLatin1String("http://"));
        const int www = word.indexOf(QLatin1String("www."));
        const int ftp = word.indexOf(QLatin1String("ftp://"));
        const int https = word.indexOf(QLatin1String("https://"));
        if (http >= 0)
            converted = anchor(word.left(http), word.mid(http), word.mid(http));
        else if (www >= 0)
            converted = anchor(word.left(www), word.mid(www), QLatin1String("http://") + word.mid(www));
        else if (ftp >= 0)
            converted = anchor(word.left(ftp), word.mid(ftp), word.mid(ftp));
        else if (https >= 0)
            converted = anchor(word.left(https), word.mid(https), word.mid(https));
        out += converted + QLatin1Char(' ');
    }
    return out;
}

bool KQ_History_TextMsg::openLink(const QUrl& url)
{
    return KQ_Common_MessageHtml::openLink(url);
}

void KQ_History_TextMsg::routeLinks(KQ_Common_TextBrowser* browser)
{
    // With both off the browser does not follow a click itself; anchorClicked still fires. The
    // browser is the connection's context, so the connection ends with it.
    browser->setOpenExternalLinks(false);
    browser->setOpenLinks(false);
    connect(browser, &QTextBrowser::anchorClicked, browser, [](const QUrl& url) { openLink(url); });
}

void KQ_History_TextMsg::setTextColor(QTextEdit* edit, const QColor& color)
{
    KQ_Common_MessageHtml::setDocumentColor(edit, color, false, true);
}

QString KQ_History_TextMsg::senderName(const XS_ImHistoryData& data)
{
    if (data.isSend)
        return tr("我");
    if (const XS_ContactServiceSP contacts = XS_ContactFactory::getService()) {
        XS_ContactData info;
        contacts->getContactInfo(data.account, info);
    }
    return contactServiceFormat(data.account, data.account);
}

void KQ_History_TextMsg::setupUi()
{
    setAutoFillBackground(true);
    contentHtml = buildContentHtml(historyData.text);
    m_perInfoLab = KQ_History_RowParts::headerLabel(this, "m_perInfoLab");
    m_perInfoLab->setProperty("Style", historyData.isSend ? 1 : 0);
    m_contentEdit = new KQ_Common_TextBrowser(this);
    m_contentEdit->setObjectName(QStringLiteral("m_contentEdit"));
    m_contentEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_contentEdit->setFrameShape(QFrame::NoFrame);
    m_contentEdit->setAttribute(Qt::WA_TranslucentBackground);
    m_contentEdit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    m_contentEdit->setContextMenuPolicy(Qt::NoContextMenu);
    routeLinks(m_contentEdit);
    m_contentEdit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_perInfoLab);
    layout->addWidget(m_contentEdit);
    layout->setSpacing(0);
    layout->setContentsMargins(20, 0, 0, 5);
    initData();
}

QSize KQ_History_TextMsg::contentSize(const QString& text)
{
    QSize size(-1, -1);
    if (const KQ_Common_FaceExpressDictionary* faces = dictionary()) {
        QFont font;
        faces->calcMessageSize(text, width - 10, &size, &textColor, &font);
        m_contentEdit->setFont(font);
    }
    return size;
}

void KQ_History_TextMsg::initData()
{
    // Runs first because it fills the textColor used below. A text 40 px high fixes the browser at
    // 45 and the row at 69.
    const int h = contentSize(historyData.text).height();
    m_contentEdit->setMinimumHeight(h + 5);
    m_contentEdit->setMaximumHeight(h + 5);
    setMinimumHeight(h + HeaderHeight);
    setMaximumHeight(h + HeaderHeight);
    const QString time = KQ_History_RowTime::fullTime(historyData.time);
    m_perInfoLab->setText(senderName(historyData) + QLatin1String("  ") + time);
    setTextColor(m_contentEdit, textColor);
    appendContent(contentHtml);
}

void KQ_History_TextMsg::appendContent(const QString& html)
{
    // The span makes every line rich text (the escaped text keeps its entities) and keeps its
    // blanks; the colour goes with it so that links keep theirs.
    const QString colour = textColor.isValid() ? QStringLiteral("color:%1;").arg(textColor.name()) : QString();
    // Each append starts a new paragraph, and linkify splits at blanks only, so line ends have to
    // be taken out before it.
    for (const QString& line : html.split(QLatin1Char('\n')))
        m_contentEdit->append(QStringLiteral("<span style=\"white-space:pre-wrap;%1\">%2</span>").arg(colour, linkify(line)));
}
