#include "Unit3.h"

#include "Bildfeld.h"
#include "Bildliste.h"
#include "Dateilesen.h"
#include "Fenster.h"
#include "IniDatei.h"

#include <QDir>
#include <QFileInfo>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QToolTip>

#include <algorithm>

TForm3 *Form3 = nullptr;

namespace {

QString platz(int k)
{
    return QStringLiteral("Platz") + QString::number(k);
}

// The rows' height in Image1.
constexpr int Zeilenhoehe = 30;

// The ten shown places of a table file as it is now, read without waiting for its lock.
std::vector<Wiederholungsablage::Eintrag> plaetzeIn(const QString &tabelle)
{
    const IniInhalt ini(readRegularFile(tabelle, IniInhalt::kMaxFileSize).bytes);
    std::vector<Wiederholungsablage::Eintrag> plaetze;
    for (int k = 1; k <= 10; ++k)
        plaetze.push_back({ini.readString(platz(k), QStringLiteral("Name")), ini.readInteger(platz(k), QStringLiteral("Score"))});
    return plaetze;
}

} // namespace

TForm3::TForm3(QWidget *eltern)
    : Formular<QWidget>(eltern, Qt::Window)
    , m_ablage(plaetzeIn)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Form3"));
    setFont(Zeichenflaeche::defaultFont());
    Fenster::setBlackBackground(this);

    Image2 = new Bildfeld(this, 217, 41, Qt::black);
    Image2->move(56, 8);
    Image2->setPicture(loadPicture(QStringLiteral(":/images/highscore.png")));
    Label1 = Fenster::whiteLabel(this, tr("Platz"), 32, 72);
    Label2 = Fenster::whiteLabel(this, tr("Name"), 100, 72);
    Label3 = Fenster::whiteLabel(this, tr("Punkte"), 200, 72);
    Image1 = new Bildfeld(this, 249, 299, Qt::black, Bildfeld::Resolution::DevicePixels);
    Image1->move(39, 94);
    Image1->installEventFilter(this);

    Fenster::place(this, 268, 208, 324, 425);
}

void TForm3::verbinde(Eintragsquelle quelle, const QString &pfad)
{
    m_quelle = std::move(quelle);
    m_pfad = pfad;
}

void TForm3::OnActivate()
{
    emit aktiviert();
    QString fehler;
    // A table in the player's data folder: the folder is made when the table is first needed.
    QDir().mkpath(QFileInfo(m_pfad).path());
    try {
        // Another game recording at the same moment waits until this one has saved, and reads its result.
        IniDatei ini(m_pfad);
        const QScopedValueRollback ablauf(m_datei, &ini);
        // A new installation has no table yet: start an empty one rather than drop the first score.
        if (ini.missing())
            ini.save();
        NeuePunkteUebernehmen();
        PunkteAuslesen();
        PunkteAusgeben();
    } catch (const IniSchreibfehler &ausnahme) {
        fehler = QString::fromUtf8(ausnahme.what());
    }
    // Shown only once the file is unlocked again, so another game need not wait for the player.
    if (!fehler.isEmpty())
        emit speichernAbgelehnt(fehler);
}

void TForm3::mitDatei(const std::function<void(IniDatei &)> &arbeit)
{
    if (m_datei) {
        arbeit(*m_datei);
        return;
    }
    IniDatei ini(m_pfad);
    arbeit(ini);
}

void TForm3::NeuePunkteUebernehmen()
{
    const QString name = m_quelle.name();
    const int punkte = m_quelle.punkte();
    if (punkte > 0) {
        std::optional<Wiederholung> wiederholung = m_quelle.wiederholung ? m_quelle.wiederholung(punkte) : std::nullopt;
        mitDatei([&](IniDatei &ini) {
            ini.eraseSection(platz(11));
            ini.writeString(platz(11), QStringLiteral("Name"), name);
            ini.writeInteger(platz(11), QStringLiteral("Score"), punkte);
            ini.save();
            if (wiederholung) {
                // The name as the table keeps it, so that its row finds the replay.
                wiederholung->name = ini.readString(platz(11), QStringLiteral("Name"));
                wiederholung->datum = QDateTime::currentDateTimeUtc();
                wiederholung->tabelle = QFileInfo(m_pfad).absoluteFilePath();
                m_ablage.speichere(*wiederholung);
            }
        });
    }
    m_quelle.punkteLoeschen();
}

void TForm3::PunkteAuslesen()
{
    mitDatei([this](IniDatei &ini) {
        for (int k = 1; k <= 11; ++k) {
            PlatzScore[k] = ini.readInteger(platz(k), QStringLiteral("Score"), 0);
            PlatzName[k] = ini.readString(platz(k), QStringLiteral("Name"), QString());
        }
    });
}

void TForm3::RichtigSpeichern()
{
    mitDatei([this](IniDatei &ini) {
        for (int k = 1; k <= 11; ++k) {
            ini.eraseSection(platz(k));
            ini.writeString(platz(k), QStringLiteral("Name"), PlatzName[k]);
            ini.writeInteger(platz(k), QStringLiteral("Score"), PlatzScore[k]);
        }
        ini.save();
    });
    // Place 11 has fallen off: its replay goes.
    m_ablage.raeumeAuf(QFileInfo(m_pfad).absoluteFilePath(), gezeigtePlaetze());
}

std::vector<Wiederholungsablage::Eintrag> TForm3::gezeigtePlaetze() const
{
    std::vector<Wiederholungsablage::Eintrag> plaetze;
    for (int k = 1; k <= 10; ++k)
        plaetze.push_back({PlatzName[k], PlatzScore[k]});
    return plaetze;
}

void TForm3::InsertionSort()
{
    for (int i = 2; i <= 11; ++i) {
        const int score = PlatzScore[i];
        const QString name = PlatzName[i];
        int j = i;
        while (j > 1 && PlatzScore[j - 1] < score) {
            PlatzScore[j] = PlatzScore[j - 1];
            PlatzName[j] = PlatzName[j - 1];
            --j;
        }
        PlatzScore[j] = score;
        PlatzName[j] = name;
    }
}

void TForm3::PunkteAusgeben()
{
    Zeichenflaeche &tafel = Image1->canvas();
    tafel.setPenColor(Qt::black);
    tafel.setBrushColor(Qt::black);
    tafel.rectangle(0, 0, 249, 299);
    m_wiederholungen.clear();
    Image1->setToolTip(QString());
    InsertionSort();
    RichtigSpeichern();
    for (const QString &datei : m_ablage.finde(QFileInfo(m_pfad).absoluteFilePath(), gezeigtePlaetze()))
        m_wiederholungen.append(datei);
    // The rows' tooltip, shown over a row with a replay alone.
    const bool mitWiederholung = std::any_of(m_wiederholungen.begin(), m_wiederholungen.end(),
                                             [](const QString &datei) { return !datei.isEmpty(); });
    //: The tooltip of a high-score row whose game can be watched again.
    Image1->setToolTip(mitWiederholung ? tr("Klicken: das Spiel ansehen") : QString());
    tafel.setFontColor(Qt::white);
    for (int k = 1; k <= 10; ++k) {
        const int y = (k - 1) * 30;
        tafel.textOut(0, y, QString::number(k));
        // A wide name stops short of the score column instead of running into it.
        tafel.textOut(60, y, PlatzName[k], 96);
        tafel.textOut(160, y, QString::number(PlatzScore[k]));
    }
}

QString TForm3::besteWiederholung() const
{
    for (const QString &datei : m_ablage.finde(QFileInfo(m_pfad).absoluteFilePath(), plaetzeIn(m_pfad)))
        if (!datei.isEmpty())
            return datei;
    return {};
}

QString TForm3::wiederholungBei(int y) const
{
    const int zeile = y / Zeilenhoehe;
    return y >= 0 && zeile < m_wiederholungen.size() ? m_wiederholungen[zeile] : QString();
}

bool TForm3::eventFilter(QObject *objekt, QEvent *e)
{
    if (objekt == Image1 && e->type() == QEvent::ToolTip) {
        const auto *hilfe = static_cast<QHelpEvent *>(e);
        if (wiederholungBei(hilfe->pos().y()).isEmpty()) {
            QToolTip::hideText();
        } else {
            const int oben = hilfe->pos().y() / Zeilenhoehe * Zeilenhoehe;
            QToolTip::showText(hilfe->globalPos(), Image1->toolTip(), Image1, QRect(0, oben, Image1->width(), Zeilenhoehe));
        }
        return true;
    }
    if (objekt == Image1 && e->type() == QEvent::MouseButtonRelease) {
        const auto *maus = static_cast<QMouseEvent *>(e);
        const QString datei = wiederholungBei(int(maus->position().y()));
        if (maus->button() == Qt::LeftButton && !datei.isEmpty())
            emit wiederholungGewaehlt(datei);
    }
    return Formular<QWidget>::eventFilter(objekt, e);
}

void TForm3::keyPressEvent(QKeyEvent *e)
{
    if (!Fenster::closeOnEscape(this, e))
        Formular<QWidget>::keyPressEvent(e);
}
