#pragma once

#include <QMarginsF>
#include <QPointer>
#include <QQuickItem>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

// Keeps its content out of the parts of a phone's screen that notches, cut-outs, rounded
// corners and system bars cover. It fills its parent (the whole screen) less the insets; its
// layout binds the anchors' margins to them. In a debug build (and for screenshots) it can
// pretend to be one of five phones.
class SafeAreaContainer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool mock_safe_area READ mock_safe_area WRITE set_mock_safe_area NOTIFY mock_changed)
    Q_PROPERTY(DevicePreset mock_device READ mock_device WRITE set_mock_device NOTIFY mock_changed)
    Q_PROPERTY(qreal inset_left READ inset_left NOTIFY insets_changed)
    Q_PROPERTY(qreal inset_top READ inset_top NOTIFY insets_changed)
    Q_PROPERTY(qreal inset_right READ inset_right NOTIFY insets_changed)
    Q_PROPERTY(qreal inset_bottom READ inset_bottom NOTIFY insets_changed)

public:
    enum class DevicePreset { IPHONE_NOTCH, IPHONE_DYNAMIC_ISLAND, IPHONE_SE, SAMSUNG_S23_ULTRA, SAMSUNG_S10_PLUS };
    Q_ENUM(DevicePreset)

    // The reference width by which the presets' points become canvas units.
    static constexpr qreal _MOCK_SCREEN_WIDTH_POINTS = 390.0;
    // left, top, right, bottom in points.
    static QMarginsF _PRESET_INSETS(DevicePreset preset);

    explicit SafeAreaContainer(QQuickItem* parent = nullptr);

    bool mock_safe_area() const { return _mock_safe_area; }
    void set_mock_safe_area(bool mock);
    DevicePreset mock_device() const { return _mock_device; }
    void set_mock_device(DevicePreset device);
    qreal inset_left() const { return _insets.left(); }
    qreal inset_top() const { return _insets.top(); }
    qreal inset_right() const { return _insets.right(); }
    qreal inset_bottom() const { return _insets.bottom(); }
    QMarginsF insets() const { return _insets; }

    // The mock phone every container shows, whatever its own settings (--mock-safe-area).
    static void set_forced_mock(std::optional<DevicePreset> preset) { _forced_mock = preset; }
    static std::optional<DevicePreset> forced_mock() { return _forced_mock; }
    // Mocks work in debug builds; the screenshot tool allows them in a release build too.
    static void allow_mock_in_release(bool allow) { _mock_in_release = allow; }
    static bool mock_allowed();
    // "IPHONE_NOTCH" and so on; none for an unknown name.
    static std::optional<DevicePreset> preset_from_name(const QString& name);

    // Pure rules, in canvas units.
    static QMarginsF mock_insets(DevicePreset preset, qreal visible_width);
    // From the display's safe rectangle in device pixels; none while the window has no size.
    static std::optional<QMarginsF> insets_from_safe_rect(const QSizeF& visible, const QSize& window_pixels,
                                                          const QRect& safe_pixels);

    Q_INVOKABLE void update_insets();

    // Where the display's safe rectangle (device pixels) of a window comes from: the platform
    // unless one is set. A set source also stands for a phone, so that tests on a desktop
    // follow the phone's path (a resize, a rotation) with a rectangle of their own.
    using SafeRectSource = std::function<QRect(const QQuickWindow& window)>;
    static void set_safe_rect_source(SafeRectSource source) { _safe_rect_source = std::move(source); }

Q_SIGNALS:
    void mock_changed();
    void insets_changed();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void _watch_parent();
    void _set_insets(const QMarginsF& insets);
    QRect _platform_safe_rect() const;

    bool _mock_safe_area = false;
    DevicePreset _mock_device = DevicePreset::IPHONE_DYNAMIC_ISLAND;
    QMarginsF _insets;
    QPointer<QQuickItem> _watched_parent;
    QList<QMetaObject::Connection> _parent_connections;
    static inline std::optional<DevicePreset> _forced_mock;
    static inline bool _mock_in_release = false;
    static inline SafeRectSource _safe_rect_source;
};
