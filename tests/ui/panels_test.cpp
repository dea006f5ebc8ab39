// The rules and about panels, the links to the maker's site and the hand
// pointer over the logo.
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QDesktopServices>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include "harness.h"
#include "panel_edit.h"
#include "qt_italian.h"
#include "test_position.h"

using namespace zelora;
using namespace zelora::ui;
using namespace zelora::ui::testing;

// Catches what would be opened in the browser.
class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> urls;
 public slots:
  void open(const QUrl& url) { urls << url; }
};

class PanelsTest : public QObject {
  Q_OBJECT

  static void choose(Harness& h, const char* item) { h.form->findChild<QAction*>(QLatin1String(item))->trigger(); }

  // The panel whose text lies in front at a table point, if any.
  static QWidget* panelInFrontAt(Harness& h, QPoint at) {
    for (QWidget* w = h.view()->childAt(at); w && w != h.view(); w = w->parentWidget())
      if (qobject_cast<PanelEdit*>(w)) return w;
    return nullptr;
  }

  static QStringList shown(Harness& h) {
    QStringList names;
    for (Panel p : {Panel::TxtItaliano, Panel::TxtEnglish, Panel::Text4})
      if (h.form->panel(p)->isVisible()) names << h.form->panel(p)->objectName();
    return names;
  }

 private slots:
  void qtItalianComesWithTheFirstTextBox() {
    // First in this test program, before any text box has been made: Qt's own
    // texts are not translated at start-up, and are once a panel is made.
    const auto copy = [] { return QCoreApplication::translate("QWidgetTextControl", "&Copy"); };
    QCOMPARE(copy(), QStringLiteral("&Copy"));
    Harness h;
    QVERIFY(h.show());
    QCOMPARE(copy(), QStringLiteral("&Copy"));
    h.form->findChild<QAction*>(QStringLiteral("regole_italiano"))->trigger();
    QVERIFY(h.form->panel(Panel::TxtItaliano));
    QCOMPARE(copy().remove(QLatin1Char('&')), QStringLiteral("Copia"));
  }

  void panelsLookAsTheyShould() {
    Harness h;
    QVERIFY(h.show());
    struct Case {
      Panel panel;
      QSize size;
      QPoint place;  // after a deal
      bool readOnly;
      bool frame;
      bool scrollBar;
      const char* firstLines;
    };
    const Case cases[] = {
        {Panel::TxtItaliano, {301, 231}, {0, 0}, false, true, true, "La Zelora\nRegole del gioco.\n\n"},
        {Panel::TxtEnglish, {301, 231}, {0, 0}, false, true, true, "Zelora\nGame rules.\n\n"},
        {Panel::Text4, {226, 81}, {50, 0}, true, false, false, "Zelora\nver. 3.0\n"},
    };
    for (const Case& c : cases) {
      PanelEdit* e = h.form->panel(c.panel);
      const QByteArray name = e->objectName().toUtf8();
      QCOMPARE(e->size(), c.size);
      QCOMPARE(e->pos(), c.place);
      QVERIFY2(!e->isVisible(), name);
      QCOMPARE(e->isReadOnly(), c.readOnly);
      QCOMPARE(e->frameShape() != QFrame::NoFrame, c.frame);
      if (c.frame) QCOMPARE(e->frameShadow(), QFrame::Sunken);
      QCOMPARE(e->verticalScrollBarPolicy(), c.scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
      QCOMPARE(e->font().pixelSize(), 13);
      QVERIFY2(e->toPlainText().startsWith(QString::fromUtf8(c.firstLines)), name);
    }
    // The about box: white, every line centred.
    PanelEdit* about = h.form->panel(Panel::Text4);
    QCOMPARE(about->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(about->document()->blockCount(), 5);
    // Laid out as shown (the text is laid out once its panel is shown).
    choose(h, "regole_italiano");
    choose(h, "english");
    choose(h, "about");
    QCoreApplication::processEvents();
    // Centred as laid out: each line's middle is the box's middle.
    QTextBlock first = about->document()->begin();
    QTextBlock longest = first.next().next().next();
    const QRectF a = about->document()->documentLayout()->blockBoundingRect(first);
    const QRectF b = about->document()->documentLayout()->blockBoundingRect(longest);
    const qreal mid1 = a.left() + first.layout()->lineAt(0).naturalTextRect().center().x();
    const qreal mid2 = b.left() + longest.layout()->lineAt(0).naturalTextRect().center().x();
    QVERIFY2(std::abs(mid1 - mid2) < 1.0, qPrintable(QStringLiteral("%1 vs %2").arg(mid1).arg(mid2)));
    QVERIFY(std::abs(mid1 - about->viewport()->width() / 2.0) < 3.0);
    // The rules panels' border is the sunken frame of a chosen card: two rings,
    // dark on top and left, light on bottom and right.
    for (Panel p : {Panel::TxtItaliano, Panel::TxtEnglish}) {
      const QImage border = h.form->panel(p)->grab().toImage();
      const int w = border.width(), hh = border.height();
      const struct {
        QPoint at;
        QRgb colour;
      } rings[] = {
          {{0, hh / 2}, ArtCache::kFrameOuterDark},      {{w / 2, 0}, ArtCache::kFrameOuterDark},
          {{1, hh / 2}, ArtCache::kFrameInnerDark},      {{w / 2, 1}, ArtCache::kFrameInnerDark},
          {{w - 1, hh / 2}, ArtCache::kFrameOuterLight}, {{w / 2, hh - 1}, ArtCache::kFrameOuterLight},
          {{w - 2, hh / 2}, ArtCache::kFrameInnerLight}, {{w / 2, hh - 2}, ArtCache::kFrameInnerLight},
      };
      for (const auto& r : rings) QCOMPARE(QColor(border.pixel(r.at)).name(), QColor::fromRgba(r.colour).name());
    }
    // The rules texts fit their panel: no line is broken again by the box.
    for (Panel p : {Panel::TxtItaliano, Panel::TxtEnglish}) {
      QTextDocument* doc = h.form->panel(p)->document();
      for (QTextBlock blk = doc->begin(); blk.isValid(); blk = blk.next())
        QVERIFY2(blk.layout()->lineCount() <= 1, qPrintable(blk.text()));
    }
  }

  void editMenuSpeaksItalian() {
    QVERIFY2(useQtItalian(*QCoreApplication::instance()),
             "Qt's Italian translation (qt6-translations-l10n) is missing");
    Harness h;
    QVERIFY(h.show());
    std::unique_ptr<QMenu> menu(h.form->panel(Panel::TxtItaliano)->createStandardContextMenu());
    QStringList texts;
    for (QAction* a : menu->actions())
      if (!a->isSeparator()) texts << a->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    for (const char* word : {"Annulla", "Copia", "Incolla", "Seleziona tutto"})
      QVERIFY2(texts.contains(QLatin1String(word)), qPrintable(texts.join(QLatin1String(", "))));
  }

  void textBoxesAreMadeWhenFirstShown() {
    Harness h;
    QVERIFY(h.showAndDeal());
    // Nothing of the panels is made at start-up.
    QVERIFY(h.form->findChildren<PanelEdit*>().isEmpty());
    choose(h, "regole_italiano");
    QList<PanelEdit*> made = h.form->findChildren<PanelEdit*>();
    QCOMPARE(made.size(), 1);
    QCOMPARE(made[0]->objectName(), QStringLiteral("TxtItaliano"));
    QVERIFY(made[0]->isVisible());
    QCOMPARE(made[0]->geometry(), QRect(0, 0, 301, 231));
    // The about box, made later, still goes over the rules.
    choose(h, "about");
    QCOMPARE(h.form->findChildren<PanelEdit*>().size(), 2);
    QCOMPARE(panelInFrontAt(h, {150, 40})->objectName(), QStringLiteral("Text4"));
    QCOMPARE(panelInFrontAt(h, {20, 200})->objectName(), QStringLiteral("TxtItaliano"));
  }

  void menusShowPanelsAndClicksHideThem() {
    Harness h;
    QVERIFY(h.showAndDeal());
    choose(h, "regole_italiano");
    choose(h, "english");
    QCOMPARE(shown(h), (QStringList{"TxtItaliano", "TxtEnglish"}));
    QCOMPARE(panelInFrontAt(h, {150, 100}), h.form->panel(Panel::TxtEnglish));
    // Italiano again changes nothing: already shown, not brought forward.
    choose(h, "regole_italiano");
    QCOMPARE(panelInFrontAt(h, {150, 100}), h.form->panel(Panel::TxtEnglish));

    // The scroll bar scrolls and leaves the panel open.
    QScrollBar* bar = h.form->panel(Panel::TxtEnglish)->verticalScrollBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 25));
    QVERIFY(bar->value() > 0);
    QCOMPARE(shown(h), (QStringList{"TxtItaliano", "TxtEnglish"}));

    // A click in the text hides that panel and uncovers the other.
    QWidget* text = h.form->panel(Panel::TxtEnglish)->viewport();
    QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(60, 40));
    QCOMPARE(shown(h), (QStringList{"TxtItaliano"}));
    QCOMPARE(panelInFrontAt(h, {150, 100}), h.form->panel(Panel::TxtItaliano));

    // About goes over the rules; a rules choice then hides it.
    choose(h, "about");
    QCOMPARE(panelInFrontAt(h, {150, 40}), h.form->panel(Panel::Text4));
    choose(h, "about");
    QCOMPARE(shown(h), (QStringList{"TxtItaliano", "Text4"}));
    choose(h, "english");
    QCOMPARE(shown(h), (QStringList{"TxtItaliano", "TxtEnglish"}));
  }

  void pressesOnTheTableHidePanelsButLinksDoNot() {
    struct Case {
      const char* what;
      Qt::MouseButton button;
      QPoint at;
      bool hides;
    };
    const Case cases[] = {
        {"bare table, left", Qt::LeftButton, {490, 395}, true},
        {"bare table, right", Qt::RightButton, {480, 200}, true},
        {"card, right", Qt::RightButton, {300, 330}, true},
        {"back of row 6", Qt::LeftButton, {400, 240}, true},
        {"stock back", Qt::LeftButton, {410, 60}, true},
        {"logo", Qt::LeftButton, {330, 15}, false},  // the logo is moved there below
    };
    UrlCatcher catcher;  // the logo's click must not start a browser here
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    for (const Case& c : cases) {
      Harness h;
      QVERIFY(h.showAndDeal());
      // The panels cover the logo's corner; put the logo where a press reaches it.
      zelora::testing::Position::table(h.game()).picture1.left = 310;
      choose(h, "regole_italiano");
      choose(h, "about");
      QCOMPARE(shown(h).size(), 2);
      h.click(c.button, c.at);
      QVERIFY2(shown(h).isEmpty() == c.hides, c.what);
    }
    QCOMPARE(catcher.urls.size(), 1);  // the logo's click, which hid nothing
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
  }

  void logoAndSpotOpenTheSite() {
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    Harness h;
    QVERIFY(h.showAndDeal());
    const QString site = QStringLiteral(ZELORA_SITO);

    // The logo at (40, 0) opens the address with a trailing "/" on a click,
    // over https, as everywhere else the address is given.
    const QUrl withSlash(QStringLiteral("https://") + site + QLatin1Char('/'));
    const QUrl bare(QStringLiteral("https://") + site);
    h.press(Qt::LeftButton, {60, 10});
    QVERIFY(catcher.urls.isEmpty());
    h.release(Qt::LeftButton, {60, 10});
    QCOMPARE(catcher.urls.size(), 1);
    QCOMPARE(catcher.urls[0], withSlash);
    QCOMPARE(catcher.urls[0].toString(), QStringLiteral("https://") + site + QLatin1Char('/'));

    // The spot, shown on New Game, opens it without the "/" on a press with any button.
    choose(h, "nuova");
    QVERIFY(h.table().spot.shown);
    QVERIFY(!h.table().picture1.shown);
    h.press(Qt::RightButton, {250, 200});
    QCOMPARE(catcher.urls.size(), 2);
    QCOMPARE(catcher.urls[1], bare);
    h.release(Qt::RightButton, {250, 200});
    h.press(Qt::MiddleButton, {100, 300});
    QCOMPARE(catcher.urls.size(), 3);
    QCOMPARE(catcher.urls[2], bare);
    h.release(Qt::MiddleButton, {100, 300});
    QCOMPARE(catcher.urls.size(), 3);  // a press opens it, a release does nothing
    // The spot's pause goes on.
    QCOMPARE(h.game().phase(), Game::Phase::SpotPause);

    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
  }

  void handPointerOverTheLogoOnly() {
    Harness h;
    QVERIFY(h.show());
    // Qt drops a move to where the pointer already is; start from elsewhere.
    QTest::mouseMove(h.view(), {300, 390});
    struct Case {
      QPoint at;
      bool hand;
    };
    const Case cases[] = {{{60, 10}, true}, {{20, 10}, false}, {{136, 30}, true}, {{137, 30}, false}, {{61, 12}, true}};
    for (const Case& c : cases) {
      QTest::mouseMove(h.view(), c.at);
      QCOMPARE(h.view()->cursor().shape() == Qt::BitmapCursor, c.hand);
    }
    // The hot spot lies on the fingertip at every ratio, in the units that
    // each windowing system reads it in.
    for (qreal dpr : {1.0, 1.25, 1.5, 2.0}) {
      const QImage hand = h.form->art().picture(assets::kHand, assets::kHandSize, dpr).toImage();
      const QPoint onX11 = ArtCache::cursorHotSpot(assets::kHandHotSpot, dpr, QStringLiteral("xcb"));
      QVERIFY2(qAlpha(hand.pixel(onX11)) >= 128, qPrintable(QStringLiteral("off the hand at %1x").arg(dpr)));
      QVERIFY(std::abs(onX11.x() - 12 * dpr) <= 0.5 && std::abs(onX11.y() - dpr) <= 0.5);
      QCOMPARE(ArtCache::cursorHotSpot(assets::kHandHotSpot, dpr, QStringLiteral("wayland")), QPoint(12, 1));
    }
    // Hidden logo (during the spot): no hand.
    choose(h, "nuova");
    QTest::mouseMove(h.view(), {62, 13});
    QCOMPARE(h.view()->cursor().shape(), Qt::ArrowCursor);
  }
};

QTEST_MAIN(PanelsTest)
#include "panels_test.moc"
