/*
 * Parses made-up text as a tagged packet and checks that what GetText writes parses back to an
 * equal packet, both for that packet and for one built with Add.
 */
#include "platform/base/package.h"
#include "support/target.h"

QByteArrayList Seeds()
{
    return {"<ErrCode>0</ErrCode><ErrMsg>a < b, 成功</ErrMsg><en_price>-100.5e0</en_price>",
            "x<a><a>1</a><b.c>2147483647</b.c></a></a><open><a></a>"};
}

void Fuzz(QByteArrayView input)
{
    const QString text = QString::fromUtf8(input);
    const TvxPackage packet(text);
    Require(TvxPackage(packet.GetText()) == packet);
    for (const auto& item : packet.Items().mid(0, 8)) {
        packet.Integer(item.name);
        packet.Nested(item.name);
    }

    // A value is refused, or comes back as it was and leaves its neighbour alone.
    TvxPackage request;
    // Add must raise PackageError exactly when IsSafeValue denies the text: a missed refusal fails
    // here as much as a needless one.
    Require(Accepts<PackageError>([&] { request.Add("a", text); }) == TvxPackage::IsSafeValue(text));
    request.Add("b", TvxPackage::Defused(text)).Add("c", 1);
    Require(TvxPackage(request.GetText()) == request);
}
