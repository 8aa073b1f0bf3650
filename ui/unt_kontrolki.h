#pragma once

// The small controls the windows are built from: an edit with its caption above it, the
// up-down that steps a count field, a coloured panel, and a picture holding an image.

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

class QToolButton;

// A single-line edit with its caption label above its left end, text centred.
class TEdytaPodpisana : public QLineEdit {
    Q_OBJECT
public:
    TEdytaPodpisana(QWidget* rodzic, const QString& nazwa, const QString& podpis, QRect miejsce,
                    const QString& tekst);
    QLabel* Podpis() const { return podpis_; }
    // Sets the caption; the label keeps its place and takes the width of the new text.
    void Ustaw_Podpis(const QString& tekst);
    // Typed digits only (pasted or set text is not filtered).
    void Tylko_Cyfry();
    void Ustaw_Kolor(const QColor& tlo, const QColor& tekst = Qt::black);

protected:
    void moveEvent(QMoveEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Ustaw_Miejsce_Podpisu();
    QLabel* podpis_;
    bool tylko_cyfry_ = false;
};

// Spin buttons bound to a read-only count field: range, position, arrows and Up/Down keys.
class TGoraDol : public QWidget {
    Q_OBJECT
public:
    TGoraDol(QWidget* rodzic, const QString& nazwa, QRect miejsce, QLineEdit* towarzysz);
    int Pozycja() const { return pozycja_; }
    // Held within the range; the count field is rewritten, which raises its change event.
    void Ustaw_Pozycje(int pozycja);
    void Ustaw_Zakres(int min, int max);
    int Maksimum() const { return max_; }

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    QLineEdit* towarzysz_;
    QToolButton* gora_;
    QToolButton* dol_;
    int pozycja_ = 0;
    int min_ = 0;
    int max_ = 100;
};

// A panel with a background colour of its own and an optional raised bevel.
class TPanel : public QFrame {
    Q_OBJECT
public:
    TPanel(QWidget* rodzic, const QString& nazwa, QRect miejsce, bool wypukly = false);
    void Ustaw_Kolor(const QColor& kolor);
};

// A picture control. It owns an image that is the drawing surface, redrawn by its window
// whenever what it shows changes; paint only shows it, either at its logical size from the
// top-left corner or stretched to the control.
class TObraz : public QWidget {
    Q_OBJECT
public:
    TObraz(QWidget* rodzic, const QString& nazwa, QRect miejsce);
    QImage& Obraz() { return obraz_; }
    const QImage& Obraz() const { return obraz_; }
    // Makes the image the size of the control at the screen's device pixel ratio (logical
    // pixels for the painter, physical ones underneath), keeping nothing of the old picture.
    void Dopasuj_Obraz();
    void Ustaw_Rozciaganie(bool rozciagaj) { rozciagaj_ = rozciagaj; }

Q_SIGNALS:
    void Klikniecie();
    void Ruch_Myszy(int x, int y);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    QImage obraz_;
    bool rozciagaj_ = false;
};

// The colours the windows use.
namespace kolory {
inline const QColor srebrny(192, 192, 192);
inline const QColor zielen_pieniadza(192, 220, 192);
inline const QColor zolty(255, 255, 0);
inline const QColor limonka(0, 255, 0);
inline const QColor czerwony(255, 0, 0);
inline const QColor bialy(255, 255, 255);
} // namespace kolory

// A window no larger than the free area of its screen (less the window system's frame, or a
// title bar's worth while it is not known), moved in where it reaches beyond it. Its own
// minimum gives way where it does not fit either; what the window then cannot show, it
// scrolls.
void Zmiesc_Na_Ekranie(QWidget* okno);
