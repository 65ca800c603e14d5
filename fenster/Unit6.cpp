// SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit6.h"

#include "Anzeigename.h"
#include "Fenster.h"
#include "Zeichenflaeche.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TForm6 *Form6 = nullptr;

namespace {
using Aktion = Tastenbelegung::Aktion;

// The table's columns after the action's name: the two keys, then the pad button.
constexpr int PadSpalte = 1 + Tastenbelegung::TastenJeAktion;

QString aktionsname(Aktion aktion)
{
    switch (aktion) {
    case Aktion::Links:
        return TForm6::tr("Links");
    case Aktion::Rechts:
        return TForm6::tr("Rechts");
    case Aktion::Feuer:
        return TForm6::tr("Feuer");
    case Aktion::Feuer2:
        return TForm6::tr("Feuer 2");
    case Aktion::Pause:
        return TForm6::tr("Pause");
    case Aktion::Stumm:
        return TForm6::tr("Ton aus/an");
    case Aktion::Leiser:
        //: The action that sets the sound a level quieter.
        return TForm6::tr("Leiser");
    case Aktion::Lauter:
        //: The action that sets the sound a level louder.
        return TForm6::tr("Lauter");
    case Aktion::Vollbild:
        return TForm6::tr("Vollbild");
    }
    return {};
}
} // namespace

TForm6::TForm6(QWidget *eltern)
    : Formular<QWidget>(eltern, Qt::Window)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(tr("Steuerung"));
    setFont(Zeichenflaeche::defaultFont());

    Tabelle = new QTableWidget(this);
    Tabelle->setAccessibleName(windowTitle());
    // The header measures its labels in a bold face, a font of its own to load: not before the window
    // is first shown, for a window most games never open.
    Tabelle->horizontalHeader()->hide();
    Tabelle->verticalHeader()->hide();
    Tabelle->setRowCount(Tastenbelegung::Anzahl);
    Tabelle->setColumnCount(PadSpalte + 1);
    Tabelle->setHorizontalHeaderLabels({tr("Aktion"), tr("Taste 1"), tr("Taste 2"), tr("Pad")});
    Tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    Tabelle->setTabKeyNavigation(false);
    Tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Tabelle->installEventFilter(this);
    connect(Tabelle, &QTableWidget::cellDoubleClicked, this, &TForm6::BelegenClick);
    // A cell chosen elsewhere, by a click or the arrows, is no longer the one that waits.
    connect(Tabelle, &QTableWidget::currentCellChanged, this, [this](int zeile, int spalte) {
        if (m_wartet != Warten::Nicht && (zeile != m_zeile || spalte != m_spalte))
            brichAb();
    });
    Hinweis = new QLabel(anleitung(), this);
    Belegen = new QPushButton(tr("Belegen"), this);
    Standard = new QPushButton(tr("Standard"), this);
    //: Closes the controls window.
    Schliessen = new QPushButton(tr("Schließen"), this);
    for (QPushButton *knopf : {Belegen, Standard, Schliessen})
        knopf->setAutoDefault(false);
    connect(Belegen, &QPushButton::clicked, this, &TForm6::BelegenClick);
    connect(Standard, &QPushButton::clicked, this, &TForm6::StandardClick);
    connect(Schliessen, &QPushButton::clicked, this, &QWidget::hide);

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(Belegen);
    knoepfe->addWidget(Standard);
    knoepfe->addStretch();
    knoepfe->addWidget(Schliessen);
    auto *spalte = new QVBoxLayout(this);
    spalte->addWidget(Tabelle);
    spalte->addWidget(Hinweis);
    spalte->addLayout(knoepfe);
    Tabelle->setCurrentCell(0, 1);
    Fenster::place(this, 236, 284, 440, 360);
}

QString TForm6::anleitung()
{
    return tr("Feld wählen, Enter drücken, dann die neue Taste");
}

void TForm6::verbinde(Tastenbelegung *belegung)
{
    m_belegung = belegung;
    zeige();
}

void TForm6::zeige()
{
    for (const Aktion aktion : Tastenbelegung::Aktionen) {
        const int zeile = static_cast<int>(aktion);
        const QList<int> tasten = m_belegung->tasten(aktion);
        QStringList texte{aktionsname(aktion)};
        for (int platz = 0; platz < Tastenbelegung::TastenJeAktion; ++platz)
            texte.append(platz < tasten.size() ? Anzeigename::taste(tasten[platz]) : QString());
        texte.append(Anzeigename::knopf(m_belegung->padknopf(aktion)));
        for (int spalte = 0; spalte < texte.size(); ++spalte) {
            auto *feld = new QTableWidgetItem(texte[spalte]);
            if (spalte == 0)
                feld->setFlags(Qt::ItemIsEnabled);
            Tabelle->setItem(zeile, spalte, feld);
        }
    }
}

void TForm6::BelegenClick()
{
    if (Tabelle->currentColumn() < 1)
        return;
    m_zeile = Tabelle->currentRow();
    m_spalte = Tabelle->currentColumn();
    m_wartet = m_spalte == PadSpalte ? Warten::Knopf : Warten::Taste;
    Hinweis->setText(m_wartet == Warten::Knopf ? tr("Pad-Knopf drücken (Escape bricht ab)")
                                               : tr("Taste drücken (Escape bricht ab)"));
    Tabelle->setFocus();
}

void TForm6::StandardClick()
{
    m_belegung->setzeZurueck();
    beendeWarten();
}

bool TForm6::nimmKnopf(const QString &knopf)
{
    if (m_wartet == Warten::Nicht)
        return false;
    // A key cell takes no pad button: b cancels as Escape does, anything else is let go.
    if (m_wartet == Warten::Taste) {
        if (knopf == QStringLiteral("b"))
            brichAb();
        return true;
    }
    m_belegung->bindeKnopf(static_cast<Aktion>(m_zeile), knopf);
    beendeWarten();
    return true;
}

void TForm6::brichAb()
{
    m_wartet = Warten::Nicht;
    Hinweis->setText(anleitung());
}

void TForm6::beendeWarten(const QString &meldung)
{
    m_wartet = Warten::Nicht;
    Hinweis->setText(meldung.isEmpty() ? anleitung() : meldung);
    zeige();
    emit belegungGeaendert();
}

bool TForm6::eventFilter(QObject *objekt, QEvent *e)
{
    if (objekt != Tabelle || e->type() != QEvent::KeyPress)
        return Formular<QWidget>::eventFilter(objekt, e);
    auto *taste = static_cast<QKeyEvent *>(e);
    if (m_wartet == Warten::Nicht) {
        if (taste->key() != Qt::Key_Return && taste->key() != Qt::Key_Enter && taste->key() != Qt::Key_Space)
            return false;
        BelegenClick();
        return true;
    }
    // Escape is never bound; a pad cell takes only a pad button, so a key there cancels too.
    if (taste->key() == Qt::Key_Escape || m_wartet == Warten::Knopf) {
        brichAb();
        return true;
    }
    const auto aktion = static_cast<Aktion>(m_zeile);
    const int platz = m_spalte - 1;
    switch (m_belegung->bindeTaste(aktion, platz, taste->key())) {
    case Tastenbelegung::Bindung::Gebunden:
        beendeWarten();
        break;
    case Tastenbelegung::Bindung::Unentbehrlich:
        //: %1 the key ("Leertaste") that stays with the action that had it.
        beendeWarten(tr("%1 bleibt, wo sie ist: Links, Rechts und Feuer brauchen je eine Taste")
                         .arg(Anzeigename::taste(taste->key())));
        break;
    case Tastenbelegung::Bindung::Reserviert:
    case Tastenbelegung::Bindung::Ungueltig:
        //: A key the controls window cannot bind was pressed while a cell waited.
        beendeWarten(tr("Diese Taste lässt sich nicht belegen"));
        break;
    }
    return true;
}

void TForm6::showEvent(QShowEvent *e)
{
    Tabelle->horizontalHeader()->show();
    Formular<QWidget>::showEvent(e);
}

void TForm6::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::ActivationChange && QApplication::activeWindow() != this && m_wartet != Warten::Nicht)
        brichAb();
    Formular<QWidget>::changeEvent(e);
}

void TForm6::keyPressEvent(QKeyEvent *e)
{
    if (!Fenster::closeOnEscape(this, e))
        Formular<QWidget>::keyPressEvent(e);
}
