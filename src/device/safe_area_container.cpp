/*
 * Works out how far content must stay from the edges of the parent item, in the parent's own
 * units. update_insets runs again when the parent, its size, the window or the mock settings
 * change. It picks one source: a mock device if allowed, zero insets where neither a mobile
 * platform nor a supplied source applies, or else the safe rectangle in window pixels converted to
 * the parent's scale. _set_insets announces the result only when it differs.
 */
#include "safe_area_container.h"

#include <QMetaEnum>
#include <QQuickWindow>
#include <QScreen>

#include "application_environment.h"

#if (defined(Q_OS_ANDROID) || defined(Q_OS_IOS)) && __has_include(<qpa/qplatformwindow.h>)
#include <qpa/qplatformwindow.h>
// Set only on a mobile build that can include Qt's platform header; otherwise the whole window
// counts as safe.
#define TABLESIDE_PLATFORM_SAFE_AREA 1
#endif

SafeAreaContainer::SafeAreaContainer(QQuickItem* parent) : QQuickItem(parent) {}

QMarginsF SafeAreaContainer::_PRESET_INSETS(DevicePreset preset)
{
    // The order is left, top, right, bottom, in points of a screen _MOCK_SCREEN_WIDTH_POINTS wide;
    // mock_insets scales them.
    switch (preset) {
    case DevicePreset::IPHONE_NOTCH: return {0, 47, 0, 34};
    case DevicePreset::IPHONE_DYNAMIC_ISLAND: return {0, 59, 0, 34};
    case DevicePreset::IPHONE_SE: return {0, 20, 0, 0};
    case DevicePreset::SAMSUNG_S23_ULTRA: return {0, 32, 0, 0};
    case DevicePreset::SAMSUNG_S10_PLUS: return {0, 38, 0, 0};
    }
    return {};
}

bool SafeAreaContainer::mock_allowed()
{
    return ApplicationEnvironment::is_debug_build() || _mock_in_release;
}

std::optional<SafeAreaContainer::DevicePreset> SafeAreaContainer::preset_from_name(const QString& name)
{
    bool ok = false;
    const int value = QMetaEnum::fromType<DevicePreset>().keyToValue(name.toLatin1().constData(), &ok);
    // The name must match an enum key exactly; an unknown one gives no preset rather than a
    // default device.
    if (!ok)
        return std::nullopt;
    return DevicePreset(value);
}

QMarginsF SafeAreaContainer::mock_insets(DevicePreset preset, qreal visible_width)
{
    // The width alone sets the factor, for top and bottom too: at twice the mock width, a top
    // inset of 47 becomes 94.
    return _PRESET_INSETS(preset) * (visible_width / _MOCK_SCREEN_WIDTH_POINTS);
}

std::optional<QMarginsF> SafeAreaContainer::insets_from_safe_rect(const QSizeF& visible, const QSize& window_pixels,
                                                                  const QRect& safe_pixels)
{
    // Avoids a division by zero; with no result, update_insets keeps the insets it had.
    if (window_pixels.width() <= 0 || window_pixels.height() <= 0)
        return std::nullopt;
    // For a 400 × 800 parent in a 1200 × 2400 pixel window both factors are 1/3. A safe area from
    // y 150 with height 2190 ends at 2340, so the top inset is 50 and the bottom one 60 / 3 = 20.
    const qreal sx = visible.width() / window_pixels.width();
    const qreal sy = visible.height() / window_pixels.height();
    // QRect's right() is the last pixel inside; the edge lies one further.
    const qreal right_edge = safe_pixels.x() + safe_pixels.width();
    const qreal bottom_edge = safe_pixels.y() + safe_pixels.height();
    return QMarginsF(safe_pixels.x() * sx, safe_pixels.y() * sy, (window_pixels.width() - right_edge) * sx,
                     (window_pixels.height() - bottom_edge) * sy);
}

void SafeAreaContainer::set_mock_safe_area(bool mock)
{
    if (_mock_safe_area == mock)
        return;
    _mock_safe_area = mock;
    Q_EMIT mock_changed();
    update_insets();
}

void SafeAreaContainer::set_mock_device(DevicePreset device)
{
    if (_mock_device == device)
        return;
    _mock_device = device;
    Q_EMIT mock_changed();
    update_insets();
}

void SafeAreaContainer::componentComplete()
{
    QQuickItem::componentComplete();
    _watch_parent();
    update_insets();
}

void SafeAreaContainer::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemParentHasChanged) {
        _watch_parent();
        update_insets();
    } else if (change == ItemSceneChange) {
        update_insets();
    }
}

void SafeAreaContainer::_watch_parent()
{
    // Both componentComplete and a change of parent lead here; without this check the same parent
    // would be connected twice.
    if (_watched_parent == parentItem())
        return;
    // Otherwise a former parent's resize would still trigger updates after the container has
    // moved.
    for (const auto& connection : std::as_const(_parent_connections))
        disconnect(connection);
    _parent_connections.clear();
    _watched_parent = parentItem();
    if (!_watched_parent)
        return;
    // A rotation or a resize of the screen reaches the container as a new size of its parent.
    _parent_connections.append(
        connect(_watched_parent, &QQuickItem::widthChanged, this, &SafeAreaContainer::update_insets));
    _parent_connections.append(
        connect(_watched_parent, &QQuickItem::heightChanged, this, &SafeAreaContainer::update_insets));
}

void SafeAreaContainer::update_insets()
{
    QQuickItem* screen_item = parentItem();
    if (!screen_item)
        return;
    const QSizeF visible = screen_item->size();
    // The container's own mock setting wins over the forced one. When mocks are not allowed,
    // either is passed over and the real insets are used.
    const std::optional<DevicePreset> mock
        = _mock_safe_area ? std::optional<DevicePreset>(_mock_device) : _forced_mock;
    if (mock && mock_allowed()) {
        _set_insets(mock_insets(*mock, visible.width()));
        return;
    }
    if (!_safe_rect_source && !ApplicationEnvironment::is_android() && !ApplicationEnvironment::is_ios()) {
        _set_insets({});
        return;
    }
    QQuickWindow* w = window();
    // Without a window there are no pixels to measure; entering one raises ItemSceneChange, which
    // runs this again.
    if (!w)
        return;
    // The window's size is in logical units and the safe rectangle in physical pixels, so the size
    // is scaled to match.
    const QSize pixels = w->size() * w->devicePixelRatio();
    if (const std::optional<QMarginsF> insets = insets_from_safe_rect(visible, pixels, _platform_safe_rect()))
        _set_insets(*insets);
}

QRect SafeAreaContainer::_platform_safe_rect() const
{
    QQuickWindow* w = window();
    // A supplied source comes before the platform and must answer in window pixels as well.
    if (w && _safe_rect_source)
        return _safe_rect_source(*w);
    const QRect whole(QPoint(0, 0), w ? w->size() * w->devicePixelRatio() : QSize());
#if defined(TABLESIDE_PLATFORM_SAFE_AREA)
    // The platform window does not exist until the window is created; until then the whole window
    // is returned, which gives zero insets.
    if (w && w->handle()) {
        const QMargins margins = w->handle()->safeAreaMargins();
        return whole.marginsRemoved(margins * w->devicePixelRatio());
    }
#endif
    return whole;
}

void SafeAreaContainer::_set_insets(const QMarginsF& insets)
{
    if (_insets == insets)
        return;
    _insets = insets;
    Q_EMIT insets_changed();
}
