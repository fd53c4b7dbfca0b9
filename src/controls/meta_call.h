#pragma once

#include <QObject>
#include <QVariantList>

// Calls an optional operation by name on an object that may or may not offer it (a C++
// invokable or a QML function), converting the arguments to the parameter types. True when
// the object had such an operation with that many parameters and it ran.
namespace MetaCall {

bool has_method(const QObject* object, const char* name, int argument_count);
bool invoke(QObject* object, const char* name, const QVariantList& arguments = {}, QVariant* result = nullptr);

} // namespace MetaCall
