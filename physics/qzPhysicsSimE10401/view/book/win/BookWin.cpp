/*
 * Runs the parallax screen: the select buttons choose the background and the object, the slider
 * sets the object's distance, and the eye is dragged along its track. Slider and eye both end in
 * placeBackground(), which reads their present values and moves the background; the slider also
 * rescales the object. The window's own listeners are registered under m_listening and those of a
 * drag under m_dragging, so a drag can end without touching the others.
 */
#include "physics/qzPhysicsSimE10401/view/book/win/BookWin.h"

#include "physics/qzPhysicsEvents/ScrollBarEvent.h"
#include "physics/qzPhysicsSimE10401/model/Parallax.h"
#include "physics/qzPhysicsSimE10401/view/common/Util.h"
#include "runtime/assets/Part.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"

namespace qzPhysicsSimE10401 {

namespace {

constexpr double MAX_DISTANCE = 8;
constexpr double DISTANCE_STEP = 0.02;
constexpr double START_DISTANCE = 4;
constexpr double OBJECT_Y = 250;

} // namespace

BookWin::BookWin(const Config& config, ResourceManager& resources)
    : CommonWin(config.prefixClass + "lib_layout", config.ROOT_CONTAINER), m_resources(resources) {
    if (!_ui) return;
    _cityUI = rt::part<qzPhysicsUI::SelectButton>(*_ui, "city");
    _forestUI = rt::part<qzPhysicsUI::SelectButton>(*_ui, "forest");
    _gridUI = rt::part<qzPhysicsUI::SelectButton>(*_ui, "grid");
    _fingerUI = rt::part<qzPhysicsUI::SelectButton>(*_ui, "finger");
    _pencilUI = rt::part<qzPhysicsUI::SelectButton>(*_ui, "pencil");
    _position1UI = rt::part<qzPhysicsUI::HScrollBar>(*_ui, "position1");
    _lineUI = rt::part(*_ui, "line");
    _eyeUI = rt::part(*_ui, "eye");
    _areaUI = rt::part<rt::MovieClip>(*_ui, "area");
    _group1UI = std::make_unique<SelectButtonGroup>(SelectButtonGroup::Members{_cityUI, _forestUI, _gridUI});
    _group2UI = std::make_unique<SelectButtonGroup>(SelectButtonGroup::Members{_fingerUI, _pencilUI});

    // Stored before the area is emptied and refilled below; later arithmetic uses this width and
    // not the live one.
    if (_areaUI) _areaWidth = _areaUI->width();
    _init();
    if (_areaUI) {
        if (auto mask = Util::createUI(config.prefixClass + "lib_area")) {
            mask->setX(_areaUI->x());
            mask->setY(_areaUI->y());
            _ui->addChild(mask);
            _areaUI->setMask(mask);
        }
        Util::clearContainer(_areaUI.get());
        _bgUI = std::make_shared<rt::Sprite>();
        _objectUI = std::make_shared<rt::Sprite>();
        _areaUI->addChild(_bgUI);
        _areaUI->addChild(_objectUI);
    }
    setBackground(ResourceManager::FOREST);
    setObject(ResourceManager::FINGER);
    // Comes after both pictures are set, because it scales and places the clips that are current
    // at that moment.
    changeDistance();

    // The capture phase is needed because the buttons' CHANGE does not bubble up to the layout.
    _ui->addEventListener(
        rt::Event::CHANGE, m_listening, [this](rt::Event& e) { onChange(e); }, rt::Phase::Capture);
    if (_position1UI)
        _position1UI->addEventListener(qzPhysicsEvents::ScrollBarEvent::SCROLL, m_listening,
                                       [this](rt::Event&) { changeDistance(); });
    if (_eyeUI)
        _eyeUI->addEventListener(rt::MouseEvent::MOUSE_DOWN, m_listening,
                                 [this](rt::Event& e) { onEyeDown(e); });
}

// The drag handlers on the stage capture this, so they must be gone before the window is.
BookWin::~BookWin() { stopDrag(); }

void BookWin::startState() {
    // Selecting this way sends no CHANGE, so the pictures do not follow by themselves; the callers
    // set them.
    _group1UI->setSelectedButton(_forestUI);
    _group2UI->setSelectedButton(_fingerUI);
    if (_position1UI) {
        // The range is set before the value, so that 4 is set on a slider that already runs from 0
        // to 8.
        _position1UI->init(0, MAX_DISTANCE, DISTANCE_STEP);
        _position1UI->setValue(START_DISTANCE);
    }
    if (_lineUI && _eyeUI) {
        // In the middle of the track eyeOffset() and eyeRotation() both give 0, which matches the
        // rotation set here.
        _eyeUI->setX(_lineUI->x() + _lineUI->width() / 2);
        _eyeUI->setRotation(0);
    }
}

void BookWin::_init() {
    startState();
    // At construction the containers do not exist yet; the constructor sets the pictures itself.
    if (!_bgUI) return;
    setBackground(ResourceManager::FOREST);
    setObject(ResourceManager::FINGER);
    changeDistance();
}

namespace {

// Puts next in place of the shown clip, with the shown clip's whole transform.
void replaceIn(rt::Sprite* holder, std::shared_ptr<rt::MovieClip>& current,
               std::shared_ptr<rt::MovieClip> next) {
    // An unknown key or a clip that could not be built leaves the present picture in place.
    if (!next) return;
    // A cached clip may still carry the transform from its last showing; copying the matrix gives
    // it the present place and scale.
    if (current) next->setMatrix(current->matrix());
    current = std::move(next);
    Util::clearContainer(holder);
    if (holder) holder->addChild(current);
}

} // namespace

void BookWin::setBackground(const std::string& key) {
    replaceIn(_bgUI.get(), _curBg, m_resources.getBackground(key));
}

void BookWin::setObject(const std::string& key) {
    replaceIn(_objectUI.get(), _curObject, m_resources.getObject(key));
}

void BookWin::changeDistance() {
    if (_curObject && _position1UI) {
        // At distance 4 of 8 the scale is 0.5 * (0.48 - 1) + 1 = 0.74.
        double s = objectScale(_position1UI->value(), _position1UI->MAX_VALUE());
        // Replaces the whole matrix, so nothing of an earlier scale or position adds up.
        _curObject->setMatrix(rt::Matrix::compose(s, s, 0, _areaWidth / 2, OBJECT_Y));
    }
    // The shift depends on the distance too, so the background has to follow the slider.
    placeBackground();
}

void BookWin::placeBackground() {
    if (!_curBg || !_lineUI || !_eyeUI || !_position1UI) return;
    // With the eye in the middle the shift is 0 at any distance, and a background 1000 wide in an
    // area of 600 gets x = -400 * 0.5 = -200. At distance 4 with the eye at the right end, the
    // shift is 4 * 14 / 12 = 4.67 and x is about -96.
    double p = shift(eyeOffset(_eyeUI->x(), _lineUI->x(), _lineUI->width()), _position1UI->value());
    _curBg->setX(backgroundX(p, _curBg->width(), _areaWidth));
}

void BookWin::moveEyeTo(double x) {
    if (!_lineUI || !_eyeUI) return;
    // On a track from 100 to 500, a pointer at 600 gives 500 and a turn of -45 degrees; the clamp
    // keeps the turn within 45 degrees either way.
    double e = clampToTrack(x, _lineUI->x(), _lineUI->width());
    _eyeUI->setX(e);
    _eyeUI->setRotation(eyeRotation(e, _lineUI->x(), _lineUI->width()));
    placeBackground();
}

void BookWin::onChange(rt::Event& e) {
    // Capture on the layout also brings CHANGE from other parts inside it, so the sender is
    // checked before a picture is changed.
    auto* sender = e.target();
    if (sender == _fingerUI.get() || sender == _pencilUI.get()) {
        setObject(_group2UI->currentButton == _pencilUI ? ResourceManager::PENCIL : ResourceManager::FINGER);
    } else if (sender == _cityUI.get() || sender == _forestUI.get() || sender == _gridUI.get()) {
        auto current = _group1UI->currentButton;
        setBackground(current == _cityUI   ? ResourceManager::CITY
                      : current == _gridUI ? ResourceManager::GRID
                                           : ResourceManager::FOREST);
    }
}

// Move and release are heard on the stage, so the drag goes on when the pointer leaves the eye.
void BookWin::onEyeDown(rt::Event&) {
    rt::Stage* stage = _ui->stage();
    if (!stage) return;
    // Ends a drag whose release was never heard, so its handlers are not doubled.
    stopDrag();
    m_dragStage = stage->shared_from_this();
    stage->addEventListener(rt::MouseEvent::MOUSE_MOVE, m_dragging, [this](rt::Event& e) {
        // The pointer's stage position is converted to the layout's coordinates before it is held
        // on the track.
        if (auto* m = dynamic_cast<rt::MouseEvent*>(&e))
            moveEyeTo(_ui->globalToLocal({m->stageX(), m->stageY()}).x);
    });
    stage->addEventListener(rt::MouseEvent::MOUSE_UP, m_dragging, [this](rt::Event&) { stopDrag(); });
}

// Does nothing when no drag is running or the stage is gone, so it can be called at any time.
void BookWin::stopDrag() {
    if (auto stage = m_dragStage.lock()) stage->removeListenersOf(m_dragging);
    m_dragStage.reset();
}

} // namespace qzPhysicsSimE10401
