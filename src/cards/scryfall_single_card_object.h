#pragma once

#include <QImage>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>

class ScryfallApi;

// One card, as the card database last described it. Records are made only by the client's
// card cache, one per card name, and live as long as the client; the picture and the rulings
// are fetched once, on demand, and kept.
class ScryfallSingleCardObject : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Card records come from ScryfallApi.")

    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString oracle_text READ oracle_text NOTIFY text_changed)
    Q_PROPERTY(QString flavor_text READ flavor_text NOTIFY text_changed)
    Q_PROPERTY(bool is_image_downloaded READ is_image_downloaded NOTIFY image_changed)
    Q_PROPERTY(bool is_image_dowloading READ is_image_dowloading NOTIFY image_changed)
    Q_PROPERTY(QImage image READ image NOTIFY image_changed)
    Q_PROPERTY(bool are_rulings_downloaded READ are_rulings_downloaded NOTIFY rulings_changed)
    Q_PROPERTY(bool are_rulings_downloading READ are_rulings_downloading NOTIFY rulings_changed)
    Q_PROPERTY(QStringList rulings READ rulings NOTIFY rulings_changed)

public:
    ScryfallSingleCardObject(const QString& name, ScryfallApi* api);

    const QJsonObject& json() const { return _json; }
    QString name() const { return _name; }
    QString oracle_text() const { return _oracle_text; }
    QString flavor_text() const { return _flavor_text; }
    bool is_image_downloaded() const { return _is_image_downloaded; }
    bool is_image_dowloading() const { return _is_image_dowloading; }
    QImage image() const { return _image; }
    bool are_rulings_downloaded() const { return _are_rulings_downloaded; }
    bool are_rulings_downloading() const { return _are_rulings_downloading; }
    QStringList rulings() const { return _rulings; }

    // Deliver true when this call did the fetch and it has finished (the image or rulings may
    // be none), false (at the next turn, no request) when a fetch has finished before or is
    // under way. A fetch abandoned on the client's time-out never delivers, but leaves the
    // record free to fetch again. With a context, nothing is delivered once it is gone.
    void retrieve_image(std::function<void(bool)> done, QObject* context = nullptr);
    void retrieve_rulings(std::function<void(bool)> done, QObject* context = nullptr);

    // Used by the client when an answer names this card.
    void update_from_json(const QJsonObject& json, const QString& oracle_text);

Q_SIGNALS:
    void text_changed();
    void image_changed();
    void rulings_changed();

private:
    void _deliver_later(std::function<void(bool)> done, QObject* context);

    QPointer<ScryfallApi> _api;
    QJsonObject _json;
    QString _name;
    QString _oracle_text;
    QString _flavor_text;
    bool _is_image_downloaded = false;
    bool _is_image_dowloading = false;
    QImage _image;
    bool _are_rulings_downloaded = false;
    bool _are_rulings_downloading = false;
    QStringList _rulings;
};
