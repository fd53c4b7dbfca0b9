/*
 * Looks up a method by name and parameter count in an object's Qt meta-object and calls it with
 * converted arguments. Both functions share find_method(), yet has_method() does not promise
 * success: invoke() still fails when an argument cannot be converted. The call is direct, in the
 * caller's thread, so the result is there on return.
 */
#include "meta_call.h"

#include <QMetaMethod>
#include <array>

namespace MetaCall {

namespace {

// Signals and constructors are passed over. Overloads with equal parameter counts are not told
// apart by type: the highest index wins.
int find_method(const QMetaObject* meta, const char* name, int argument_count)
{
    // From the most derived class down, so an override wins.
    for (int i = meta->methodCount() - 1; i >= 0; --i) {
        const QMetaMethod method = meta->method(i);
        if (method.parameterCount() == argument_count && method.name() == name
            && (method.methodType() == QMetaMethod::Method || method.methodType() == QMetaMethod::Slot))
            return i;
    }
    return -1;
}

} // namespace

bool has_method(const QObject* object, const char* name, int argument_count)
{
    return object && find_method(object->metaObject(), name, argument_count) >= 0;
}

bool invoke(QObject* object, const char* name, const QVariantList& arguments, QVariant* result)
{
    if (!object || arguments.size() > 10)
        return false;
    const int index = find_method(object->metaObject(), name, int(arguments.size()));
    if (index < 0)
        return false;
    const QMetaMethod method = object->metaObject()->method(index);

    // The generic arguments hold bare pointers into these values, so both arrays must last until
    // the call returns.
    std::array<QVariant, 10> values;
    std::array<QGenericArgument, 10> args;
    for (int k = 0; k < arguments.size(); ++k) {
        const QMetaType type = method.parameterMetaType(k);
        // A QVariant parameter receives the variant itself, any other type the data inside the
        // converted one.
        if (type.id() == QMetaType::QVariant) {
            values[k] = arguments.at(k);
            args[k] = QGenericArgument("QVariant", &values[k]);
        } else {
            values[k] = arguments.at(k);
            if (!values[k].convert(type))
                return false;
            args[k] = QGenericArgument(type.name(), values[k].constData());
        }
    }

    QVariant returned;
    QGenericReturnArgument ret;
    const QMetaType return_type = method.returnMetaType();
    if (result && return_type.isValid() && return_type.id() != QMetaType::Void) {
        // A default-made value of the return type gives the call a place to write to.
        returned = QVariant(return_type, nullptr);
        ret = return_type.id() == QMetaType::QVariant ? QGenericReturnArgument("QVariant", &returned)
                                                      : QGenericReturnArgument(return_type.name(), returned.data());
    }
    const bool ok = method.invoke(object, Qt::DirectConnection, ret, args[0], args[1], args[2], args[3], args[4],
                                  args[5], args[6], args[7], args[8], args[9]);
    if (ok && result)
        *result = returned;
    return ok;
}

} // namespace MetaCall
