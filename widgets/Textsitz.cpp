// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Textsitz.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionMenuItem>
#include <QTableView>

#include <algorithm>
#include <functional>

namespace {

// The room a grown control leaves to its neighbours and to the edge of its window.
constexpr int Abstand = 3;
// The narrowest face a text takes, in percent of the designed one's width: a little over half still reads.
constexpr int KleinsteStreckung = 55;

QFont gestreckt(QFont schrift, int streckung)
{
    schrift.setStretch(streckung);
    return schrift;
}

QSize textgroesse(const QFont &schrift, const QString &text)
{
    return QFontMetrics(schrift).size(Qt::TextShowMnemonic, text);
}

// The widest face from the designed one down to the narrowest in which breite(face) fits platz, or
// the narrowest. Starts near the stretch that fits, so that only a face or two are loaded.
QFont schmalste(const QFont &schrift, int platz, const std::function<int(const QFont &)> &breite)
{
    const int voll = breite(schrift);
    if (voll <= platz)
        return schrift;
    int streckung = std::clamp(100 * platz / std::max(1, voll) + 1, KleinsteStreckung, 99);
    // A face stretched to the estimate may still be a pixel too wide, or much narrower than it needs.
    while (streckung < 99 && breite(gestreckt(schrift, streckung + 1)) <= platz)
        ++streckung;
    while (streckung > KleinsteStreckung && breite(gestreckt(schrift, streckung)) > platz)
        --streckung;
    return gestreckt(schrift, streckung);
}

bool istTeil(const QWidget *w, const QWidget *fenster)
{
    for (const QWidget *p = w->parentWidget(); p && p != fenster; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView *>(p) || qobject_cast<const QComboBox *>(p) || qobject_cast<const QLineEdit *>(p)
            || qobject_cast<const QMenuBar *>(p))
            return true;
    return false;
}

QString textVon(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->textFormat() == Qt::RichText ? QString() : label->text();
    return static_cast<const QAbstractButton *>(w)->text();
}

// A control as it was designed, and what was last set on it: where its own window changes its
// place, size or face, that is its design from then on.
struct Entwurf
{
    QRect geometrie;
    QFont schrift;
    bool umbruch = false;
    QRect gesetzt;
    QFont gesetzteSchrift;
};

// A table's columns as designed.
struct Spaltenentwurf
{
    QList<QHeaderView::ResizeMode> arten;
    QFont schrift;
    QFont gesetzteSchrift;
};

class Textsitz : public QObject
{
public:
    static inline const QString Name = QStringLiteral("zy_textsitz");

    static Textsitz &von(QWidget *fenster)
    {
        if (auto *sitz = fenster->findChild<QObject *>(Name, Qt::FindDirectChildrenOnly))
            return *static_cast<Textsitz *>(sitz);
        return *new Textsitz(fenster);
    }

    void passeAn()
    {
        if (QLayout *l = m_fenster->layout())
            l->activate();
        QList<QWidget *> steuerelemente;
        for (QWidget *w : m_fenster->findChildren<QWidget *>()) {
            if (w->isWindow() || istTeil(w, m_fenster))
                continue;
            if (auto *tabelle = qobject_cast<QTableView *>(w)) {
                beobachte(tabelle);
                passeAn(tabelle);
            } else if (auto *leiste = qobject_cast<QMenuBar *>(w)) {
                passeAn(leiste);
            } else if (qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w)) {
                steuerelemente.append(w);
            }
        }
        // In reading order: a control grows into the room its neighbours to the right leave as designed.
        const auto ort = [this](const QWidget *w) { return w->mapTo(m_fenster, QPoint()); };
        std::stable_sort(steuerelemente.begin(), steuerelemente.end(), [&](const QWidget *a, const QWidget *b) {
            const QPoint pa = ort(a), pb = ort(b);
            return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
        });
        for (QWidget *w : steuerelemente) {
            beobachte(w->parentWidget());
            passeAn(w);
        }
    }

protected:
    bool eventFilter(QObject *objekt, QEvent *e) override
    {
        // A text changed asks its parent for a new layout; a table's viewport changes its size.
        if (e->type() == QEvent::LayoutRequest || (e->type() == QEvent::Resize && objekt != m_fenster))
            plane();
        return QObject::eventFilter(objekt, e);
    }

private:
    explicit Textsitz(QWidget *fenster)
        : QObject(fenster)
        , m_fenster(fenster)
    {
        setObjectName(Name);
        fenster->installEventFilter(this);
    }

    void plane()
    {
        if (m_geplant || !m_fenster->isVisible())
            return;
        m_geplant = true;
        QMetaObject::invokeMethod(this, [this] {
            m_geplant = false;
            if (m_fenster->isVisible())
                passeAn();
        }, Qt::QueuedConnection);
    }

    void beobachte(QObject *objekt)
    {
        if (m_beobachtet.contains(objekt))
            return;
        m_beobachtet.append(objekt);
        objekt->installEventFilter(this);
        if (auto *tabelle = qobject_cast<QTableView *>(objekt)) {
            tabelle->viewport()->installEventFilter(this);
            if (QAbstractItemModel *modell = tabelle->model()) {
                connect(modell, &QAbstractItemModel::dataChanged, this, &Textsitz::plane);
                connect(modell, &QAbstractItemModel::headerDataChanged, this, &Textsitz::plane);
                connect(modell, &QAbstractItemModel::modelReset, this, &Textsitz::plane);
                connect(modell, &QAbstractItemModel::rowsInserted, this, &Textsitz::plane);
            }
        }
    }

    Entwurf &entwurf(QWidget *w)
    {
        auto it = m_entwuerfe.find(w);
        if (it == m_entwuerfe.end() || it->first != w) {
            Entwurf e;
            e.geometrie = e.gesetzt = w->geometry();
            e.schrift = e.gesetzteSchrift = w->font();
            if (auto *label = qobject_cast<QLabel *>(w))
                e.umbruch = label->wordWrap();
            it = m_entwuerfe.insert(w, {w, e});
        }
        Entwurf &e = it->second;
        if (w->geometry() != e.gesetzt)
            e.geometrie = e.gesetzt = w->geometry();
        if (w->font() != e.gesetzteSchrift)
            e.schrift = e.gesetzteSchrift = w->font();
        return e;
    }

    // The free room right of and below d among w's siblings and inside its parent: the rightmost and
    // the lowest pixel column and row it may take. A control grows to Abstand from the window's edge;
    // one designed nearer keeps its design.
    static int grenze(const QWidget *w, const QRect &d, bool rechts)
    {
        const QWidget *eltern = w->parentWidget();
        int hart = (rechts ? eltern->width() : eltern->height()) - 1;
        for (const QWidget *s : eltern->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            const QRect g = s->geometry();
            if (s == w || s->isWindow())
                continue;
            if (rechts && g.top() <= d.bottom() && g.bottom() >= d.top() && g.left() > d.left())
                hart = std::min(hart, g.left() - 1 - Abstand);
            if (!rechts && g.left() <= d.right() && g.right() >= d.left() && g.top() > d.top())
                hart = std::min(hart, g.top() - 1 - Abstand);
        }
        const int weich = std::min(hart, (rechts ? eltern->width() : eltern->height()) - 1 - Abstand);
        const int ende = rechts ? d.right() : d.bottom();
        return std::max({weich, std::min(ende, hart), rechts ? d.left() : d.top()});
    }

    void passeAn(QWidget *w)
    {
        Entwurf &e = entwurf(w);
        auto *label = qobject_cast<QLabel *>(w);
        const QString text = textVon(w);
        // What the control takes besides its text: a label's margins, a button's frame, a radio
        // button's circle and the gap to its text.
        QSize rand;
        if (label) {
            const QMargins m = label->contentsMargins();
            rand = QSize(m.left() + m.right() + 2 * label->margin(), m.top() + m.bottom() + 2 * label->margin());
        } else {
            QStyleOptionButton option;
            option.initFrom(w);
            const auto inhalt = qobject_cast<QRadioButton *>(w) ? QStyle::SE_RadioButtonContents
                : qobject_cast<QCheckBox *>(w)                  ? QStyle::SE_CheckBoxContents
                                                                : QStyle::SE_PushButtonContents;
            rand = w->size() - w->style()->subElementRect(inhalt, &option, w).size();
            // A radio button or check box asks for the room of its focus frame beside its text too.
            if (inhalt != QStyle::SE_PushButtonContents)
                rand.setWidth(std::max(rand.width(), w->sizeHint().width() - textgroesse(w->font(), text).width()));
        }
        const auto noetig = [&](const QFont &f) { return textgroesse(f, text) + rand; };

        QFont schrift = e.schrift;
        QRect r = e.geometrie;
        bool umbruch = e.umbruch;
        const bool imLayout = w->parentWidget()->layout() && w->parentWidget()->layout()->indexOf(w) >= 0;
        if (imLayout)
            r = w->geometry();
        const QSize voll = noetig(schrift);
        // A label is made as wide as its text: one longer than its room runs past it as designed.
        const int breiteste = imLayout ? r.width() : grenze(w, e.geometrie, true) - r.left() + 1;
        if (!text.isEmpty() && (voll.width() > r.width() || r.width() > breiteste || (!imLayout && voll.height() > r.height()))) {
            r.setWidth(std::min(std::max(voll.width(), r.width()), breiteste));
            if (voll.width() > r.width()) {
                schrift = schmalste(e.schrift, r.width(), [&](const QFont &f) { return noetig(f).width(); });
                // A label too long for any face of its line wraps below it, where there is room.
                if (label && noetig(schrift).width() > r.width()) {
                    const int unten = imLayout ? QWIDGETSIZE_MAX : grenze(w, r, false);
                    const QRect raum(0, 0, r.width() - rand.width(), QWIDGETSIZE_MAX);
                    const int hoehe = QFontMetrics(e.schrift).boundingRect(raum, int(label->alignment()) | Qt::TextWordWrap, text).height()
                        + rand.height();
                    if (imLayout || r.top() + hoehe - 1 <= unten) {
                        schrift = e.schrift;
                        umbruch = true;
                        r.setHeight(std::max(r.height(), hoehe));
                    }
                }
            }
            if (!imLayout && !umbruch && noetig(schrift).height() > r.height())
                r.setBottom(std::min(grenze(w, r, false), r.top() + noetig(schrift).height() - 1));
        }
        if (w->font() != schrift)
            w->setFont(schrift);
        if (label && label->wordWrap() != umbruch)
            label->setWordWrap(umbruch);
        if (!imLayout && w->geometry() != r)
            w->setGeometry(r);
        e.gesetzt = w->geometry();
        e.gesetzteSchrift = w->font();
    }

    // A menu bar whose items need more than its width would put the last of them behind an
    // extension button: its face narrows instead, so that every item stays on the bar.
    void passeAn(QMenuBar *leiste)
    {
        Entwurf &e = entwurf(leiste);
        const QList<QAction *> aktionen = leiste->actions();
        if (aktionen.isEmpty())
            return;
        QStyle *stil = leiste->style();
        const int rand = 2 * (stil->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, leiste)
                              + stil->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, leiste))
            + int(aktionen.size() + 1) * stil->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, leiste);
        // What the style adds around an item's text, the same for every item of the bar.
        QStyleOptionMenuItem option;
        option.initFrom(leiste);
        option.menuItemType = QStyleOptionMenuItem::Normal;
        option.text = aktionen.first()->text();
        const QSize text = textgroesse(leiste->font(), option.text);
        option.rect = QRect(QPoint(), text);
        const int eintragsrand = stil->sizeFromContents(QStyle::CT_MenuBarItem, &option, text, leiste).width() - text.width();
        const auto noetig = [&](const QFont &f) {
            int summe = rand;
            for (const QAction *a : aktionen)
                summe += textgroesse(f, a->text()).width() + eintragsrand;
            return summe;
        };
        const QFont schrift = schmalste(e.schrift, leiste->width(), noetig);
        if (leiste->font() != schrift)
            leiste->setFont(schrift);
        e.gesetzt = leiste->geometry();
        e.gesetzteSchrift = leiste->font();
    }

    void passeAn(QTableView *tabelle)
    {
        QHeaderView *kopf = tabelle->horizontalHeader();
        const int n = kopf->count();
        auto it = m_spalten.find(tabelle);
        if (it == m_spalten.end() || it->first != tabelle) {
            Spaltenentwurf e;
            for (int i = 0; i < n; ++i)
                e.arten.append(kopf->sectionResizeMode(i));
            e.schrift = e.gesetzteSchrift = tabelle->font();
            it = m_spalten.insert(tabelle, {tabelle, e});
        }
        Spaltenentwurf &e = it->second;
        if (tabelle->font() != e.gesetzteSchrift)
            e.schrift = e.gesetzteSchrift = tabelle->font();
        if (e.arten.size() != n || n == 0)
            return;
        QAbstractItemModel *modell = tabelle->model();
        // A column's width for its widest cell and its header's label, whose text is measured bold.
        const int zellenrand = 2 * (tabelle->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tabelle) + 1)
            + (tabelle->showGrid() ? 1 : 0);
        const auto kopfbreite = [&](const QFont &f, int spalte) {
            QFont fett = f;
            fett.setBold(true);
            return QFontMetrics(fett).horizontalAdvance(modell->headerData(spalte, Qt::Horizontal).toString());
        };
        const QFont jetzt = tabelle->font();
        const auto noetig = [&](const QFont &f, int spalte) {
            const QFontMetrics fm(f);
            int zellen = 0;
            for (int zeile = 0; zeile < modell->rowCount(); ++zeile)
                zellen = std::max(zellen, fm.horizontalAdvance(modell->index(zeile, spalte).data().toString()));
            const int kopfrand = kopf->sectionSizeHint(spalte) - kopfbreite(jetzt, spalte);
            return std::max(zellen + zellenrand, kopfbreite(f, spalte) + kopfrand);
        };
        const auto summe = [&](const QFont &f) {
            int s = 0;
            for (int i = 0; i < n; ++i)
                s += noetig(f, i);
            return s;
        };
        const int platz = tabelle->viewport()->width();
        bool passt = true;
        for (int i = 0; i < n; ++i)
            passt = passt && noetig(e.schrift, i) <= platz / n;
        QFont schrift = e.schrift;
        if (passt) {
            for (int i = 0; i < n; ++i)
                if (kopf->sectionResizeMode(i) != e.arten[i])
                    kopf->setSectionResizeMode(i, e.arten[i]);
        } else {
            schrift = schmalste(e.schrift, platz, summe);
            // Each column as wide as it needs, the room left shared alike.
            const int rest = std::max(0, platz - summe(schrift));
            for (int i = 0; i < n; ++i) {
                kopf->setSectionResizeMode(i, QHeaderView::Fixed);
                kopf->resizeSection(i, noetig(schrift, i) + rest / n + (i < rest % n ? 1 : 0));
            }
        }
        if (tabelle->font() != schrift)
            tabelle->setFont(schrift);
        e.gesetzteSchrift = tabelle->font();
    }

    QWidget *m_fenster;
    bool m_geplant = false;
    QList<QPointer<QObject>> m_beobachtet;
    // Keyed by address, with the control itself to tell a new one at an old address apart.
    QHash<QWidget *, std::pair<QPointer<QWidget>, Entwurf>> m_entwuerfe;
    QHash<QTableView *, std::pair<QPointer<QTableView>, Spaltenentwurf>> m_spalten;
};

} // namespace

namespace Fenster {

void fitTexts(QWidget *window)
{
    Textsitz::von(window).passeAn();
}

} // namespace Fenster
