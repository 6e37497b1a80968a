// The document service's value form, field paths, document paths and the
// request bodies the REST client sends, as pure tables.

#include "core/json_parse.h"
#include "core/json_write.h"
#include "platform/cloud/cloud_identity.h"
#include "platform/cloud/rest/firestore_value.h"
#include "platform/cloud/rest/rest_document_database.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace korvella;

namespace {

Json parsed(const char *text) { return *parseJson(text); }

CloudErrorCode codeOf(const std::function<void()> &f) {
    try {
        f();
    } catch (const CloudError &e) {
        return e.code();
    }
    ADD_FAILURE() << "no CloudError";
    return CloudErrorCode::unknown;
}

}  // namespace

TEST(FirestoreValue, TheTableHoldsBothWays) {
    struct Case {
        Json value;
        const char *service;
    };
    const Case cases[] = {
        {nullptr, R"({"nullValue":null})"},
        {true, R"({"booleanValue":true})"},
        {"text", R"({"stringValue":"text"})"},
        {5, R"({"integerValue":"5"})"},
        {5.0, R"({"doubleValue":5.0})"},
        {std::numeric_limits<std::int64_t>::max(), R"({"integerValue":"9223372036854775807"})"},
        {std::numeric_limits<std::int64_t>::min(), R"({"integerValue":"-9223372036854775808"})"},
        {std::numeric_limits<double>::infinity(), R"({"doubleValue":"Infinity"})"},
        {-std::numeric_limits<double>::infinity(), R"({"doubleValue":"-Infinity"})"},
        {Json::array(), R"({"arrayValue":{}})"},
        {Json::object(), R"({"mapValue":{}})"},
        {parsed(R"({"a":{"b":[1,"x"]}})"),
         R"({"mapValue":{"fields":{"a":{"mapValue":{"fields":{"b":{"arrayValue":{"values":[{"integerValue":"1"},{"stringValue":"x"}]}}}}}}}})"},
        {parsed(R"({"__timestamp__":"2024-05-01T10:00:00.123Z"})"), R"({"timestampValue":"2024-05-01T10:00:00.123Z"})"},
    };
    for (const Case &c : cases) {
        const Json service = parsed(c.service);
        EXPECT_EQ(firestore::encodeValue(c.value), service) << c.service;
        const Json back = firestore::decodeValue(service);
        EXPECT_EQ(back, c.value) << c.service;
        EXPECT_EQ(back.type(), c.value.type()) << c.service;  // 5 and 5.0 stay apart
    }
    const Json nan = firestore::decodeValue(firestore::encodeValue(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_TRUE(nan.is_number_float() && std::isnan(nan.get<double>()));
    EXPECT_EQ(codeOf([] { firestore::encodeValue(Json(std::uint64_t(1) << 63)); }), CloudErrorCode::invalidArgument);
    EXPECT_EQ(firestore::encodeValue(Json(std::uint64_t(7))), parsed(R"({"integerValue":"7"})"));
}

TEST(FirestoreValue, TimeStampsReadAnyPrecisionOrOffsetAndKeepMicroseconds) {
    struct Case {
        const char *service;
        const char *interface;
    };
    const Case cases[] = {
        {"2024-05-01T10:00:00Z", "2024-05-01T10:00:00.000Z"},
        {"2024-05-01T10:00:00.5Z", "2024-05-01T10:00:00.500Z"},
        {"2024-05-01T10:00:00.123Z", "2024-05-01T10:00:00.123Z"},
        {"2024-05-01T10:00:00.123456Z", "2024-05-01T10:00:00.123456Z"},
        {"2024-05-01T10:00:00.123456789Z", "2024-05-01T10:00:00.123456Z"},
        {"2024-05-01T12:30:00.25+02:30", "2024-05-01T10:00:00.250Z"},
        {"2024-05-01T00:00:00-01:00", "2024-05-01T01:00:00.000Z"},
    };
    for (const Case &c : cases) {
        const Json value = firestore::decodeValue(Json{{"timestampValue", c.service}});
        EXPECT_EQ(value, Json({{"__timestamp__", c.interface}})) << c.service;
        ASSERT_TRUE(readTimestamp(value)) << c.service;
        // Written back, the same instant to the microsecond.
        EXPECT_EQ(firestore::encodeValue(value).at("timestampValue"), c.interface) << c.service;
    }
    EXPECT_EQ(readTimestamp(firestore::decodeValue(Json{{"timestampValue", "2024-05-01T10:00:00.123456Z"}}))
                  ->toMSecsSinceEpoch() % 1000,
              123);
}

TEST(FirestoreValue, AnswersTheAppCannotReadFailAsInternal) {
    const char *bad[] = {
        R"({})",
        R"({"stringValue":"a","integerValue":"1"})",
        R"({"integerValue":"12a"})",
        R"({"integerValue":"9223372036854775808"})",
        R"({"integerValue":""})",
        R"({"timestampValue":"yesterday"})",
        R"({"timestampValue":"2024-13-01T00:00:00Z"})",
        R"({"doubleValue":"many"})",
        R"({"arrayValue":{"values":{}}})",
        R"({"mapValue":{"fields":[]}})",
        R"("text")",
        R"({"futureValue":1})",
    };
    for (const char *text : bad) {
        EXPECT_EQ(codeOf([&] { firestore::decodeValue(parsed(text), QStringLiteral("users/u1")); }),
                  CloudErrorCode::internal)
            << text;
    }
}

TEST(FirestoreValue, TheReadOnlyKindsLoad) {
    EXPECT_EQ(firestore::decodeValue(parsed(R"({"bytesValue":"AAEC"})")), "AAEC");
    EXPECT_EQ(firestore::decodeValue(parsed(R"({"referenceValue":"projects/p/databases/(default)/documents/a/b"})")),
              "projects/p/databases/(default)/documents/a/b");
    EXPECT_EQ(firestore::decodeValue(parsed(R"({"geoPointValue":{"latitude":1.5,"longitude":-2.0}})")),
              parsed(R"({"latitude":1.5,"longitude":-2.0})"));
}

TEST(FirestoreValue, FieldPathsQuoteWhatIsNotASimpleName) {
    struct Case {
        QStringList segments;
        const char *path;
    };
    const Case cases[] = {
        {{"name"}, "name"},
        {{"a", "b_2"}, "a.b_2"},
        {{"_x"}, "_x"},
        {{"2024-05-01"}, "`2024-05-01`"},
        {{"days", "2024-05-01"}, "days.`2024-05-01`"},
        {{"1st"}, "`1st`"},
        {{"a b"}, "`a b`"},
        {{"back`tick"}, "`back\\`tick`"},
        {{"back\\slash"}, "`back\\\\slash`"},
        {{"é"}, "`é`"},
    };
    for (const Case &c : cases) EXPECT_EQ(firestore::fieldPath(c.segments), QString::fromUtf8(c.path)) << c.path;
}

TEST(FirestoreValue, DocumentPathsAndDocumentsTheServiceWouldRefuseFailBeforeSending) {
    for (const char *path : {"", "users//x", "users/.", "users/..", "users/__id__", "/users/u1", "users/u1/"}) {
        EXPECT_EQ(codeOf([&] { firestore::checkedSegments(QString::fromUtf8(path)); }), CloudErrorCode::invalidArgument)
            << path;
    }
    EXPECT_EQ(firestore::encodedPath(QStringLiteral("users/a b/custom_foods/x%y")),
              QStringLiteral("users/a%20b/custom_foods/x%25y"));
    EXPECT_EQ(firestore::checkedSegments(QStringLiteral("users/__x/_y_")).size(), 3);

    const QString path = QStringLiteral("users/u1");
    const std::string longName(1501, 'n');
    const Json refused[] = {
        parsed(R"({"a":[[1]]})"),
        parsed(R"({"a":{"b":[1,[2]]}})"),
        parsed(R"({"":1})"),
        parsed(R"({"m":{"__key__":1}})"),
        Json{{longName, 1}},
        Json{{"big", std::string(documentcheck::maxDocumentBytes, 'x')}},
    };
    for (const Json &data : refused) {
        EXPECT_EQ(codeOf([&] { documentcheck::checkDocument(path, data); }), CloudErrorCode::invalidArgument)
            << jsonText(data).substr(0, 40);
    }
    // Just under the limit is fine: the size counts the name, each field and 32.
    const qint64 overhead = documentcheck::documentSize(path, Json{{"big", ""}});
    documentcheck::checkDocument(path, Json{{"big", std::string(documentcheck::maxDocumentBytes - overhead, 'x')}});
    documentcheck::checkDocument(path, Json{{std::string(1500, 'n'), parsed(R"([{"a":[1]}])")}});
}

TEST(FirestoreValue, NumbersCompareByValueAcrossKindsAndNaNEqualsNaN) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(documentcheck::sameValue(3, 3.0));
    EXPECT_TRUE(documentcheck::sameValue(nan, nan));
    EXPECT_TRUE(documentcheck::sameValue(parsed(R"({"a":[1,2.0]})"), parsed(R"({"a":[1.0,2]})")));
    EXPECT_FALSE(documentcheck::sameValue(3, "3"));
    EXPECT_FALSE(documentcheck::sameValue(3, 3.5));
}

namespace {

class RequestBodies : public ::testing::Test {
protected:
    static RestCloudOptions testProject() {
        RestCloudOptions o;
        o.projectId = QStringLiteral("demo-p");
        o.endpoints[QStringLiteral("firestore")] = QStringLiteral("http://127.0.0.1:1");
        return o;
    }
    std::string commit(std::vector<DocumentWrite> writes) { return jsonText(database.commitBody(writes)); }

    SessionIdentity identity;
    RestDocumentDatabase database{testProject(), identity};
};

}  // namespace

TEST_F(RequestBodies, WritesQueriesAndTransformsHaveTheServicesForm) {
    const std::string name = "projects/demo-p/databases/(default)/documents/users/u1";
    EXPECT_EQ(commit({{DocumentWrite::Kind::set, "users/u1", parsed(R"({"a":1})"), false}}),
              R"({"writes":[{"update":{"fields":{"a":{"integerValue":"1"}},"name":")" + name + R"("}}]})");
    // A merge's mask holds every leaf: nested maps walked, an empty map and a
    // list are leaves; a date key is quoted.
    EXPECT_EQ(commit({{DocumentWrite::Kind::set, "users/u1",
                       parsed(R"({"p":{"q":1,"e":{},"l":[1]},"days":{"2024-05-01":true}})"), true}}),
              R"({"writes":[{"update":{"fields":{"p":{"mapValue":{"fields":{"q":{"integerValue":"1"},"e":{"mapValue":{}},)"
              R"("l":{"arrayValue":{"values":[{"integerValue":"1"}]}}}}},"days":{"mapValue":{"fields":{"2024-05-01":)"
              R"({"booleanValue":true}}}}},"name":")" + name +
                  R"("},"updateMask":{"fieldPaths":["p.q","p.e","p.l","days.`2024-05-01`"]}}]})");
    EXPECT_EQ(commit({{DocumentWrite::Kind::update, "users/u1", parsed(R"({"a.b":2})"), false}}),
              R"({"writes":[{"update":{"fields":{"a":{"mapValue":{"fields":{"b":{"integerValue":"2"}}}}},"name":")" + name +
                  R"("},"updateMask":{"fieldPaths":["a.b"]},"currentDocument":{"exists":true}}]})");
    EXPECT_EQ(commit({{DocumentWrite::Kind::remove, "users/u1", nullptr, false}}),
              R"({"writes":[{"delete":")" + name + R"("}]})");

    // The three transforms stay out of the fields and the mask.
    Json data = parsed(R"({"title":"t"})");
    data["messages"] = FieldValue::arrayUnion(parsed(R"([{"text":"hi"}])"));
    data["messageCount"] = FieldValue::increment(1);
    data["meta"] = Json{{"updatedAt", FieldValue::serverTimestamp()}};
    EXPECT_EQ(commit({{DocumentWrite::Kind::set, "users/u1/conversations/c1", data, true}}),
              R"({"writes":[{"update":{"fields":{"title":{"stringValue":"t"}},"name":")" + name +
                  R"(/conversations/c1"},"updateMask":{"fieldPaths":["title"]},"updateTransforms":[)"
                  R"({"fieldPath":"messages","appendMissingElements":{"values":[{"mapValue":{"fields":{"text":{"stringValue":"hi"}}}}]}},)"
                  R"({"fieldPath":"messageCount","increment":{"integerValue":"1"}},)"
                  R"({"fieldPath":"meta.updatedAt","setToServerValue":"REQUEST_TIME"}]}]})");

    DocumentQuery q(QStringLiteral("users/u1/conversations"));
    q.order("updatedAt", true).take(20);
    EXPECT_EQ(database.queryUrl(q).toStdString(),
              "http://127.0.0.1:1/v1/" + name.substr(0, name.size() - 9) + "/users/u1:runQuery");
    EXPECT_EQ(jsonText(database.queryBody(q)),
              R"({"structuredQuery":{"from":[{"collectionId":"conversations"}],"orderBy":[{"field":{"fieldPath":"updatedAt"},)"
              R"("direction":"DESCENDING"}],"limit":20}})");
    DocumentQuery two(QStringLiteral("equipment_profiles"));
    two.where("user_id", "u1").where("kind", 2);
    EXPECT_EQ(database.queryUrl(two).toStdString(), "http://127.0.0.1:1/v1/" + name.substr(0, name.size() - 9) + ":runQuery");
    EXPECT_EQ(jsonText(database.queryBody(two)),
              R"({"structuredQuery":{"from":[{"collectionId":"equipment_profiles"}],"where":{"compositeFilter":{"op":"AND",)"
              R"("filters":[{"fieldFilter":{"field":{"fieldPath":"user_id"},"op":"EQUAL","value":{"stringValue":"u1"}}},)"
              R"({"fieldFilter":{"field":{"fieldPath":"kind"},"op":"EQUAL","value":{"integerValue":"2"}}}]}}}})");

    EXPECT_EQ(codeOf([&] { commit({{DocumentWrite::Kind::set, "users/u1", parsed(R"({"a":[[1]]})"), false}}); }),
              CloudErrorCode::invalidArgument);
    EXPECT_EQ(codeOf([&] { commit({{DocumentWrite::Kind::set, "users/u1/x", parsed(R"({"a":1})"), false}}); }),
              CloudErrorCode::invalidArgument);
}
