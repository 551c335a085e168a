/*
 * Builds and runs the on-screen debug overlay: a header of buttons, a log panel, a watch panel and
 * a frame rate monitor. create() builds everything once, after which button clicks arrive in
 * press() and change the state. Both panels are laid out from m_showType and m_shareTenths, so a
 * change to either must be followed by resetLog() and resetWatch(). Log text lives only in its
 * text field, while watches live in m_watchList and are read afresh by each update().
 */
#include "maths/AppLib/Debugger.h"

#include "maths/AppLib/G.h"
#include "maths/AppLib/ModuleLink.h"
#include "runtime/core/Debug.h"
#include "runtime/display/Shape.h"
#include "runtime/text/TextField.h"
#include "runtime/widgets/FrameRateMonitor.h"

namespace AppLib {

using namespace debugger;

namespace {

struct ButtonSpec {
    const char* glyph;
    double gap;
};

// The order must follow the Button enumeration, since the index of an entry is cast to Button when
// its button is clicked.
constexpr std::array<ButtonSpec, Debugger::BUTTON_COUNT> BUTTONS{{
    {"\u270E", 0},  // COPY
    {"\u2668", 5},  // CLEAR
    {"\u21D1", 5},  // TOP
    {"\u21D3", 5},  // BOTTOM
    {"\u25BD", 5},  // AT_BOTTOM
    {"1", 15},      // TYPE1
    {"2", 5},       // TYPE2
    {"3", 5},       // TYPE3
    {"+", 15},      // ADD
    {"-", 5},       // REDUCE
    {"\u25A3", 15}, // STATS
}};

constexpr double PANEL_TEXT_SIZE = 15;
constexpr double TITLE_SIZE = 14;

std::shared_ptr<rt::TextField> panelField() {
    auto field = std::make_shared<rt::TextField>();
    rt::TextFormat format;
    format.size = PANEL_TEXT_SIZE;
    format.color = 0xFFFFFF;
    field->setDefaultTextFormat(format);
    field->setMultiline(true);
    field->setSelectable(false);
    field->setMouseEnabled(false);
    return field;
}

std::shared_ptr<rt::TextField> panelTitle(const std::string& text) {
    auto title = std::make_shared<rt::TextField>();
    rt::TextFormat format;
    format.size = TITLE_SIZE;
    format.color = 0xFFFFFF;
    format.bold = true;
    format.align = rt::TextFormatAlign::Center;
    title->setDefaultTextFormat(format);
    title->setSelectable(false);
    title->setMouseEnabled(false);
    title->setText(text);
    // Measured only after the format and text are set, as both decide the size. The box is
    // slightly larger than the text and is then centred in the title bar's height.
    const double w = title->textWidth() + 5;
    const double h = title->textHeight() + 4;
    title->setBox({0, 0, w, h});
    title->setX(2);
    title->setY((TITLE_BAR_HEIGHT - h) / 2);
    return title;
}

// Mouse input is off for the sprite and its children, so a panel takes no clicks.
std::shared_ptr<rt::Sprite> panel(const std::string& title) {
    auto sprite = std::make_shared<rt::Sprite>();
    sprite->setMouseEnabled(false);
    sprite->setMouseChildren(false);
    sprite->addChild(panelTitle(title));
    return sprite;
}

void placePanel(rt::Sprite& sprite, const PanelFrame& frame) {
    sprite.setVisible(frame.shown);
    // A hidden panel keeps its old position and drawing; both are renewed when it is next shown.
    if (!frame.shown) return;
    sprite.setX(frame.x);
    sprite.setY(frame.y);
    rt::Graphics& g = sprite.graphics();
    // Without the clear, the rectangles of earlier layouts would stay under the new ones.
    g.clear();
    g.beginFill(0x000000, 0.6);
    g.drawRect(0, 0, frame.width, TITLE_BAR_HEIGHT);
    g.beginFill(0x888888, 0.5);
    // The frame's height includes the title bar, so the body gets only what remains below it.
    g.drawRect(0, TITLE_BAR_HEIGHT, frame.width, frame.height - TITLE_BAR_HEIGHT);
    g.endFill();
}

} // namespace

std::shared_ptr<Debugger> Debugger::create() {
    auto overlay = std::make_shared<Debugger>();
    // Building waits until a shared_ptr owns the object; shared_from_this() would not work yet
    // inside a constructor.
    overlay->build();
    return overlay;
}

// G's size and ModuleLink's services must be ready before this runs. The header and monitor are
// placed here from the width of that moment, whereas the panels read the size again at each reset.
void Debugger::build() {
    setMouseEnabled(false);
    buildHeader();
    buildPanels();
    m_monitor = rt::FrameRateMonitor::create(ModuleLink::services().memory);
    m_monitor->setMouseEnabled(false);
    m_monitor->setX(G::width() - m_monitor->width() - SIDE_MARGIN);
    m_monitor->setY(HEAD_HEIGHT + SIDE_MARGIN);
    addChild(m_monitor);
    // These buttons start lit, so the initial m_showType must be 1 and m_atBottom true for the
    // display to agree with the state.
    m_buttons[TYPE1]->setButton(true, true);
    m_buttons[AT_BOTTOM]->setButton(true, true);
    m_buttons[STATS]->setButton(true, true);
}

void Debugger::buildHeader() {
    m_header = std::make_shared<rt::Sprite>();
    m_header->setMouseEnabled(false);
    auto bar = std::make_shared<rt::Shape>();
    bar->graphics().beginFill(0x000000, 0.6);
    bar->graphics().drawRect(0, 0, G::width(), HEAD_HEIGHT);
    bar->graphics().endFill();
    m_header->addChild(bar);

    std::vector<double> gaps;
    std::vector<double> widths;
    // Two passes are needed: a button's width is known only once it exists, and
    // headerButtonLefts() wants all the widths before it can place any button.
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        auto button = DebuggerButton::create(BUTTONS[i].glyph);
        // The index is captured by value, so each button keeps its own number after the loop has
        // moved on.
        button->addEventListener(rt::MouseEvent::CLICK, *this,
                                 [this, i](rt::Event&) { press(static_cast<Button>(i)); });
        gaps.push_back(BUTTONS[i].gap);
        widths.push_back(button->buttonWidth());
        m_buttons[i] = button;
        m_header->addChild(button);
    }
    const std::vector<double> lefts = headerButtonLefts(G::width(), gaps, widths);
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        m_buttons[i]->setX(lefts[i]);
        m_buttons[i]->setY((HEAD_HEIGHT - m_buttons[i]->buttonHeight()) / 2);
    }
    addChild(m_header);
}

void Debugger::buildPanels() {
    m_logPanel = panel("log");
    m_logText = panelField();
    m_logPanel->addChild(m_logText);
    addChild(m_logPanel);

    m_watchPanel = panel("watch");
    m_watchNames = panelField();
    m_watchValues = panelField();
    m_watchPanel->addChild(m_watchNames);
    m_watchPanel->addChild(m_watchValues);
    addChild(m_watchPanel);
    // The resets come last because they size the text fields created above.
    resetLog();
    resetWatch();
}

void Debugger::resetLog() {
    const PanelFrame frame = panelLayout(m_showType, m_shareTenths, G::width(), G::height()).log;
    placePanel(*m_logPanel, frame);
    if (!frame.shown) return;
    m_logText->setBox({0, TITLE_BAR_HEIGHT, frame.width, frame.height - TITLE_BAR_HEIGHT});
    // A new layout jumps to the end of the log even while m_atBottom is off.
    scrollLogToEnd();
}

void Debugger::resetWatch() {
    const PanelFrame frame = panelLayout(m_showType, m_shareTenths, G::width(), G::height()).watch;
    placePanel(*m_watchPanel, frame);
    if (!frame.shown) return;
    // Names take the left half and values the right: a frame 300 wide gives names 0 to 150 and
    // values 150 to 300.
    const double half = frame.width / 2;
    const double body = frame.height - TITLE_BAR_HEIGHT;
    m_watchNames->setBox({0, TITLE_BAR_HEIGHT, half, body});
    m_watchValues->setBox({half, TITLE_BAR_HEIGHT, half, body});
}

void Debugger::scrollLogToEnd() { m_logText->setScrollV(m_logText->maxScrollV()); }

void Debugger::press(Button which) {
    switch (which) {
    case COPY: {
        // The clipboard service may be absent; that and a refused copy end in the same debug line.
        const auto& clipboard = ModuleLink::services().clipboard;
        if (!clipboard || !clipboard->setText(m_logText->text()))
            rt::debug("Debugger: the log could not be put on the clipboard");
        break;
    }
    case CLEAR:
        clearLog();
        break;
    case TOP:
    case BOTTOM:
        // Either jump turns following off, so later entries no longer move the view. BOTTOM goes
        // to the present end once, while AT_BOTTOM keeps the view there.
        m_atBottom = false;
        m_logText->setScrollV(which == TOP ? 1 : m_logText->maxScrollV());
        m_buttons[AT_BOTTOM]->setButton(false, false);
        break;
    case AT_BOTTOM:
        m_atBottom = !m_atBottom;
        if (m_atBottom) scrollLogToEnd();
        m_buttons[AT_BOTTOM]->setButton(true, m_atBottom);
        break;
    case TYPE1:
    case TYPE2:
    case TYPE3:
        // Relies on TYPE1, TYPE2 and TYPE3 being consecutive: TYPE3 gives 2 + 1 = 3.
        setShowType(which - TYPE1 + 1);
        break;
    case ADD:
    case REDUCE:
        // The share functions return the new value, and both panels are laid out again because
        // they are computed from the same share.
        m_shareTenths = which == ADD ? growShare(m_shareTenths) : shrinkShare(m_shareTenths);
        resetLog();
        resetWatch();
        break;
    case STATS:
        m_monitor->setVisible(!m_monitor->visible());
        // Read back after the toggle, so the button shows the new state.
        m_buttons[STATS]->setButton(true, m_monitor->visible());
        break;
    case BUTTON_COUNT:
        break;
    }
}

// Expects 1 to 3, as the type is turned back into a button index. Choosing the current type does
// nothing, so the log view does not jump.
void Debugger::setShowType(int type) {
    if (type == m_showType) return;
    m_showType = type;
    for (Button b : {TYPE1, TYPE2, TYPE3})
        m_buttons[b]->setButton(false, false);
    m_buttons[TYPE1 + type - 1]->setButton(true, true);
    resetLog();
    resetWatch();
}

void Debugger::addLog(const std::string& text) {
    std::string log = m_logText->text();
    // The line feed goes only between entries: "a" then "b" gives "a", a line feed and "b", with
    // none at either end.
    if (!log.empty()) log += "\n";
    log += text;
    m_logText->setText(log);
    if (m_atBottom) scrollLogToEnd();
}

void Debugger::clearLog() { m_logText->setText(""); }

void Debugger::addWatch(const std::shared_ptr<rt::EventDispatcher>& object, const std::string& property,
                        std::function<std::string()> value, const std::string& displayName) {
    std::string name = displayName;
    if (name.empty()) {
        // An object that is not a display object gives null here and is named as a plain
        // EventDispatcher.
        const auto* shown = dynamic_cast<const rt::DisplayObject*>(object.get());
        name = defaultWatchName(shown ? shown->className() : "EventDispatcher", property);
    }
    m_watchList.add({object, property, std::move(name), std::move(value)});
}

void Debugger::removeWatch(const rt::EventDispatcher& object, const std::string& property) {
    m_watchList.remove(object, property);
}

void Debugger::clearWatch() { m_watchList.clear(); }

void Debugger::update() {
    m_watchNames->setText(m_watchList.namesText());
    m_watchValues->setText(m_watchList.valuesText());
    // Names and values sit in separate fields, so the scroll position is copied once both texts
    // are set to keep their rows level.
    m_watchValues->setScrollV(m_watchNames->scrollV());
    // Runs even while the monitor is hidden, as do the watch texts above for a hidden panel.
    m_monitor->update();
}

} // namespace AppLib
