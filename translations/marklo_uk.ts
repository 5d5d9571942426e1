<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>AppStream</name>
    <message>
        <source>The teacher&apos;s class board for Vumo Tallimo</source>
        <translation>Дошка результатів класу для вчителя до Vumo Tallimo</translation>
    </message>
    <message>
        <source>Marklo collects the results of the pupils&apos; Vumo Tallimo rounds on the classroom network as they finish, keeps every one safely in a database, and shows them live, per pupil and per class, with charts, CSV export and a printable class report. Several classrooms can share one PostgreSQL database.</source>
        <translation>Marklo збирає через мережу класу результати раундів Vumo Tallimo, щойно учні їх закінчують, надійно зберігає кожен у базі даних і показує їх у реальному часі — для кожного учня й для всього класу, з діаграмами, експортом у CSV і звітом класу для друку. Кілька кабінетів можуть спільно користуватися однією базою даних PostgreSQL.</translation>
    </message>
</context>
<context>
    <name>DatabaseTarget</name>
    <message>
        <source>The database address is not a valid URL: %1</source>
        <translation>Адреса бази даних не є правильною URL-адресою: %1</translation>
    </message>
    <message>
        <source>A password does not go in the database address. Put it in ~/.pgpass (or a PostgreSQL service file, or PGPASSWORD) instead.</source>
        <translation>Пароль не вказують в адресі бази даних. Запишіть його натомість у ~/.pgpass (або у файл служби PostgreSQL чи в PGPASSWORD).</translation>
    </message>
    <message>
        <source>The database port &quot;%1&quot; is not a port number.</source>
        <translation>Порт бази даних «%1» не є номером порту.</translation>
    </message>
    <message>
        <source>The database option &quot;%1&quot; is not one that is passed on to PostgreSQL.</source>
        <translation>Параметр бази даних «%1» не належить до тих, що передаються PostgreSQL.</translation>
    </message>
    <message>
        <source>No database was named.</source>
        <translation>Базу даних не вказано.</translation>
    </message>
</context>
<context>
    <name>DatagramFault</name>
    <message>
        <source>a score report</source>
        <translation>звіт про результат</translation>
    </message>
    <message>
        <source>too short for a message header</source>
        <translation>закороткий для заголовка повідомлення</translation>
    </message>
    <message>
        <source>larger than a score report can be</source>
        <translation>більший, ніж може бути звіт про результат</translation>
    </message>
    <message>
        <source>its length field does not match its size</source>
        <translation>поле довжини не відповідає його розміру</translation>
    </message>
    <message>
        <source>not a score report (wrong command number)</source>
        <translation>не звіт про результат (неправильний номер команди)</translation>
    </message>
    <message>
        <source>its text is not valid UTF-8</source>
        <translation>його текст не є правильним UTF-8</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Class Board</source>
        <translation>Дошка результатів класу</translation>
    </message>
    <message>
        <source>Collect and follow your pupils&apos; Vumo Tallimo results</source>
        <translation>Збирайте й переглядайте результати своїх учнів у Vumo Tallimo</translation>
    </message>
    <message>
        <source>fractions;results;class;teacher;</source>
        <translation>дроби;результати;клас;учитель;вчитель;fractions;results;class;teacher;</translation>
    </message>
</context>
<context>
    <name>DisplayText</name>
    <message>
        <source>(no name given)</source>
        <translation>(ім’я не вказано)</translation>
    </message>
</context>
<context>
    <name>ExchangeText</name>
    <message>
        <source>every day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (not on the class list)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (no school id)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation type="unfinished">Учень</translation>
    </message>
    <message>
        <source>School id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation type="unfinished">Раунди</translation>
    </message>
    <message>
        <source>%1: average %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: last %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: best %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: struggling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received</source>
        <translation type="unfinished">Отримано</translation>
    </message>
    <message>
        <source>Pupil&apos;s time</source>
        <translation type="unfinished">Час учня</translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished">Бали</translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished">Усього</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other spellings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation type="unfinished">Не вдалося записати %1: %2</translation>
    </message>
    <message>
        <source>Name the file to write with --output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class list of %1: %2 pupils added, %3 updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrote %1 results to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pupil named %1 is in the database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrote %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erasing %1 removes %2. Nothing was erased: add --yes to erase it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erased %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrote the grades of %1 for %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No OneRoster roster named this class&apos;s id; the classroom&apos;s name stands for it, so import the roster before the marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out, as the school&apos;s systems would not know them: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the classroom with --classroom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no database %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not make the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a OneRoster roster: it has no manifest.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The roster&apos;s manifest names no OneRoster 1.x version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The roster needs users.csv and enrollments.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The roster enrols no student in any class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The roster has several classes (%1); name one with the classroom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a class list: it names no pupil</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewKeyFile</name>
    <message>
        <source>%1 already exists; a key file is never overwritten: use it as it is, or choose another name</source>
        <translation>%1 уже існує; файл-ключ ніколи не перезаписується: використайте його як є або виберіть іншу назву</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>не вдається створити %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не вдається записати %1: %2</translation>
    </message>
</context>
<context>
    <name>PeriodChoice</name>
    <message>
        <source>Every lesson and day</source>
        <translation>Усі уроки й дні</translation>
    </message>
    <message>
        <source>Lessons in %1</source>
        <translation>Уроки в кабінеті %1</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Дні</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>День %1</translation>
    </message>
</context>
<context>
    <name>PracticeMode</name>
    <message>
        <source>Simple Recognition</source>
        <translation>Розпізнавання дробів</translation>
    </message>
    <message>
        <source>Addition Practice</source>
        <translation>Додавання дробів</translation>
    </message>
    <message>
        <source>Subtraction Practice</source>
        <translation>Віднімання дробів</translation>
    </message>
    <message>
        <source>Reduce Fractions</source>
        <translation>Скорочення дробів</translation>
    </message>
    <message>
        <source>Estimate Fractional Values</source>
        <translation>Оцінювання дробів</translation>
    </message>
    <message>
        <source>Unknown mode</source>
        <translation>Невідомий режим</translation>
    </message>
</context>
<context>
    <name>PupilRecordsText</name>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n removed result(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n spelling(s) of the name</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>the class-list entry in %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Add to the Class List</source>
        <translation>Додати до списку класу</translation>
    </message>
    <message>
        <source>A new pupil: %1</source>
        <translation>Новий учень: %1</translation>
    </message>
    <message>
        <source>Another spelling of %1</source>
        <translation>Інше написання імені %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is on nobody&apos;s class list. It is:</source>
        <translation>«%1» немає в жодному списку класу. Це:</translation>
    </message>
    <message>
        <source>Who Is Struggling</source>
        <translation>Хто має труднощі</translation>
    </message>
    <message>
        <source>A pupil is struggling in a mode when the average is below</source>
        <translation>Учень має труднощі в режимі, якщо середній результат нижчий за</translation>
    </message>
    <message>
        <source>over the mode&apos;s last rounds, this many</source>
        <translation>рахуючи стільки останніх раундів режиму:</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Rounds</source>
        <translation>Раунди</translation>
    </message>
    <message>
        <source>%1: no rounds</source>
        <translation>%1: раундів немає</translation>
    </message>
    <message>
        <source>%1: rounds %2, average %3%</source>
        <translation>%1 — раундів: %2, середній результат: %3 %</translation>
    </message>
    <message>
        <source>Score (%)</source>
        <translation>Результат (%)</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Раунд</translation>
    </message>
    <message>
        <source>Trend per mode (score in %)</source>
        <translation>Динаміка за режимами (результат у %)</translation>
    </message>
</context>
<context>
    <name>ResultJournal</name>
    <message>
        <source>Cannot read the journal %1: %2</source>
        <translation>Не вдається прочитати файл черги %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the journal %1: %2</source>
        <translation>Не вдається записати файл черги %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the journal %1 to the disk</source>
        <translation>Не вдається записати файл черги %1 на диск</translation>
    </message>
</context>
<context>
    <name>ResultStore</name>
    <message>
        <source>The Qt database driver %1 is not installed</source>
        <translation>Драйвер баз даних Qt %1 не встановлено</translation>
    </message>
    <message>
        <source>Cannot open the database %1</source>
        <translation>Не вдається відкрити базу даних %1</translation>
    </message>
    <message>
        <source>Cannot switch the database %1 to write-ahead logging</source>
        <translation>Не вдається перевести базу даних %1 у режим журналювання з випереджувальним записом (WAL)</translation>
    </message>
    <message>
        <source>Another program keeps the database %1 to itself</source>
        <translation>Базу даних %1 монопольно використовує інша програма</translation>
    </message>
    <message>
        <source>Cannot start a transaction</source>
        <translation>Не вдається почати транзакцію</translation>
    </message>
    <message>
        <source>Cannot lock the database for its upgrade</source>
        <translation>Не вдається заблокувати базу даних для оновлення</translation>
    </message>
    <message>
        <source>Cannot prepare the database</source>
        <translation>Не вдається підготувати базу даних</translation>
    </message>
    <message>
        <source>The database was made by a newer Marklo (schema version %1; this Marklo knows up to %2). Please update Marklo.</source>
        <translation>Базу даних створено новішою версією Marklo (версія схеми %1; ця версія Marklo знає схеми до %2). Оновіть Marklo.</translation>
    </message>
    <message>
        <source>Cannot upgrade the database to version %1</source>
        <translation>Не вдається оновити базу даних до версії %1</translation>
    </message>
    <message>
        <source>Cannot upgrade the database</source>
        <translation>Не вдається оновити базу даних</translation>
    </message>
    <message>
        <source>The database is not open</source>
        <translation>Базу даних не відкрито</translation>
    </message>
    <message>
        <source>Cannot store a result</source>
        <translation>Не вдається зберегти результат</translation>
    </message>
    <message>
        <source>Cannot read the results</source>
        <translation>Не вдається прочитати результати</translation>
    </message>
    <message>
        <source>Cannot name the classroom</source>
        <translation>Не вдається назвати кабінет</translation>
    </message>
    <message>
        <source>Cannot move the result</source>
        <translation>Не вдається перемістити результат</translation>
    </message>
    <message>
        <source>The result is gone, or belongs to another classroom than %1</source>
        <translation>Результату вже немає, або він належить не кабінету %1, а іншому</translation>
    </message>
    <message>
        <source>Cannot read the removed results</source>
        <translation>Не вдається прочитати вилучені результати</translation>
    </message>
    <message>
        <source>Cannot start the lesson</source>
        <translation>Не вдається почати урок</translation>
    </message>
    <message>
        <source>Cannot end the lesson</source>
        <translation>Не вдається завершити урок</translation>
    </message>
    <message>
        <source>Cannot read the lessons</source>
        <translation>Не вдається прочитати уроки</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message numerus="yes">
        <source>%1 of %n result(s) shown</source>
        <translation>
            <numerusform>Показано %1 з %n результату</numerusform>
            <numerusform>Показано %1 з %n результатів</numerusform>
            <numerusform>Показано %1 з %n результатів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n malformed datagram(s) ignored</source>
        <translation>
            <numerusform>; пропущено %n пошкоджену датаграму</numerusform>
            <numerusform>; пропущено %n пошкоджені датаграми</numerusform>
            <numerusform>; пропущено %n пошкоджених датаграм</numerusform>
        </translation>
    </message>
    <message>
        <source>; %1 waiting for the database</source>
        <translation>; очікують на базу даних: %1</translation>
    </message>
    <message>
        <source>The database cannot be reached; trying again in %1 s (%2)</source>
        <translation>Не вдається під’єднатися до бази даних; нова спроба через %1 с (%2)</translation>
    </message>
    <message>
        <source>The database does not answer (%1)</source>
        <translation>База даних не відповідає (%1)</translation>
    </message>
    <message>
        <source>The database does not take the results (%1)</source>
        <translation>База даних не приймає результати (%1)</translation>
    </message>
</context>
<context>
    <name>marklo</name>
    <message>
        <source>the last round of a mode below %1 %</source>
        <translation>останній раунд режиму нижче %1 %</translation>
    </message>
    <message>
        <source>an average below %1 % over the last %2 rounds of a mode</source>
        <translation>середній результат нижче %1 % (останніх раундів режиму: %2)</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Тека</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Файл %1</translation>
    </message>
    <message>
        <source>could not start collecting; see the window&apos;s status line</source>
        <translation>не вдалося почати збирання; див. рядок стану вікна</translation>
    </message>
</context>
<context>
    <name>tallimo</name>
    <message>
        <source>Vumo Tallimo sends nothing for a program id of 4 characters or fewer, such as &quot;%1&quot;.</source>
        <translation>Vumo Tallimo нічого не надсилає для ID програми, коротшого за 5 символів, як-от «%1».</translation>
    </message>
    <message>
        <source>232.0.0.0/8, which is kept for source-specific multicast</source>
        <translation>232.0.0.0/8, що зарезервовано для багатоадресного мовлення з визначеним джерелом (SSM)</translation>
    </message>
    <message>
        <source>224.0.0.0/24, which is kept for the network&apos;s own control traffic</source>
        <translation>224.0.0.0/24, що зарезервовано для службового трафіку самої мережі</translation>
    </message>
    <message>
        <source>The program id &quot;%1&quot; sends to the group %2, in %3: network switches and routers may not pass its results on. Make a new key file for the classroom if results do not arrive.</source>
        <translation>ID програми «%1» надсилає до групи %2, яка входить до %3: мережеві комутатори й маршрутизатори можуть не передавати її результати. Якщо результати не надходять, створіть для кабінету новий файл-ключ.</translation>
    </message>
    <message>
        <source>the program id is empty</source>
        <translation>ID програми порожній</translation>
    </message>
    <message>
        <source>%1 is missing, unreadable or has no program id on its line 2</source>
        <translation>%1 відсутній, не читається або не містить ID програми в рядку 2</translation>
    </message>
    <message>
        <source>Wrote the key file %1 with the new program id &quot;%2&quot;. Copy it, named MarkloKeyFile, next to Vumo Tallimo on every pupil&apos;s computer.</source>
        <translation>Записано файл-ключ %1 з новим ID програми «%2». Скопіюйте його під назвою MarkloKeyFile поруч із Vumo Tallimo на комп’ютер кожного учня.</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 пошкоджено: %2</translation>
    </message>
    <message>
        <source>its first line does not end within its first %1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its second line does not end within %1 KiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its second line holds a NUL byte</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallimo::ScoreReportReceiver</name>
    <message>
        <source>cannot use UDP port %1: %2</source>
        <translation>не вдається використати UDP-порт %1: %2</translation>
    </message>
    <message>
        <source>cannot join the group %1 (is this computer connected to a network?): %2</source>
        <translation>не вдається приєднатися до групи %1 (чи під’єднано цей комп’ютер до мережі?): %2</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo</name>
    <message>
        <source>Pupil</source>
        <translation>Учень</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Бали</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Усього</translation>
    </message>
    <message>
        <source>Pupil&apos;s time</source>
        <translation>Час учня</translation>
    </message>
    <message>
        <source>Received (UTC)</source>
        <translation>Отримано (UTC)</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Відправник</translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation>Кабінет</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Звіт класу</translation>
    </message>
    <message>
        <source>Classroom: %1</source>
        <translation>Кабінет: %1</translation>
    </message>
    <message>
        <source>Period: %1</source>
        <translation>Період: %1</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Надруковано: %1</translation>
    </message>
    <message>
        <source>Rounds: %1</source>
        <translation>Раундів: %1</translation>
    </message>
    <message>
        <source>Pupils: %1 (no class list)</source>
        <translation>Учнів: %1 (без списку класу)</translation>
    </message>
    <message>
        <source>Pupils on the class list: %1, of whom %2 played</source>
        <translation>Учнів у списку класу: %1; з них грали: %2</translation>
    </message>
    <message>
        <source>Names on nobody&apos;s class list: %1</source>
        <translation>Імен, яких немає в жодному списку класу: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>немає</translation>
    </message>
    <message>
        <source>Not played:</source>
        <translation>Не грали:</translation>
    </message>
    <message>
        <source>Struggling:</source>
        <translation>Мають труднощі:</translation>
    </message>
    <message>
        <source>Struggling means %1.</source>
        <translation>«Має труднощі» означає: %1.</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Раунди</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Учні</translation>
    </message>
    <message>
        <source>For each mode: average / last / best score in %; &quot;!&quot; marks struggling: %1.</source>
        <translation>Для кожного режиму: середній / останній / найкращий результат у %; «!» — має труднощі: %1.</translation>
    </message>
    <message>
        <source>&quot;*&quot; marks a name that is not on the class list.</source>
        <translation>«*» позначає ім’я, якого немає в списку класу.</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Отримано</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Не вдалося записати %1: %2</translation>
    </message>
    <message>
        <source>Class report: %1, %2</source>
        <translation>Звіт класу: %1, %2</translation>
    </message>
    <message>
        <source>Marklo, the teacher&apos;s class board: collects the pupils&apos; Vumo Tallimo results.</source>
        <translation>Marklo — дошка результатів класу для вчителя: збирає результати учнів у Vumo Tallimo.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Показати цю довідку.</translation>
    </message>
    <message>
        <source>Collect for the program id of this key file.</source>
        <translation>Збирати для ID програми з цього файлу-ключа.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ФАЙЛ</translation>
    </message>
    <message>
        <source>Keep the results in this SQLite file or PostgreSQL database (postgresql://user@host:port/name; the password comes from ~/.pgpass).</source>
        <translation>Зберігати результати в цьому файлі SQLite або базі даних PostgreSQL (postgresql://user@host:port/name; пароль береться з ~/.pgpass).</translation>
    </message>
    <message>
        <source>DATABASE</source>
        <translation>БАЗА_ДАНИХ</translation>
    </message>
    <message>
        <source>The classroom name stored with each result.</source>
        <translation>Назва кабінету, що зберігається з кожним результатом.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>НАЗВА</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Неочікуваний аргумент: %1</translation>
    </message>
    <message>
        <source>Import the classroom&apos;s class list: a OneRoster roster (its folder or manifest.csv), a Moodle participants export, or a list of names; then stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the classroom&apos;s results as csv, xlsx, moodle (grade import) or oneroster (gradebook folder) to --output; then stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file or folder an export writes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PATH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export from this day on (YYYY-MM-DD).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export up to this day (YYYY-MM-DD).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grade of a mode in moodle and oneroster exports: latest, best or average (the default).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CHOICE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write everything stored about this pupil to --output as JSON; then stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase every result, spelling and class-list entry of this pupil (with --yes); then stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm an erasure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 belongs to --export, --export-pupil or --erase-pupil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give one of --import-class-list, --export, --export-pupil and --erase-pupil at a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown export format %1: choose csv, xlsx, moodle or oneroster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown grade %1: choose latest, best or average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a day: write it as YYYY-MM-DD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--from is after --to</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ClassBoard</name>
    <message>
        <source>%1 is missing, unreadable or has no program id on its line 2.</source>
        <translation type="unfinished">%1 відсутній, не читається або не містить ID програми в рядку 2.</translation>
    </message>
    <message>
        <source>Ignored a malformed datagram from %1: %2.</source>
        <translation type="unfinished">Пропущено пошкоджену датаграму від %1: %2.</translation>
    </message>
    <message>
        <source>opening %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading the older results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copying the class list</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Copied %n result(s) from %1, with the class list of %2 pupil(s) and their other spellings.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>moving the results to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>starting the lesson %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ending the lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading the lessons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>removing a result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed a result; View, Removed Results can put it back.</source>
        <translation type="unfinished">Результат вилучено; його можна повернути через «Вигляд › Вилучені результати».</translation>
    </message>
    <message>
        <source>putting a result back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading the removed results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>adding %1 to the class list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading the class list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ClassListDialog</name>
    <message>
        <source>Class List: %1</source>
        <translation>Список класу: %1</translation>
    </message>
    <message>
        <source>Pupil and other spellings</source>
        <translation>Учень та інші написання</translation>
    </message>
    <message>
        <source>Add &amp;Pupil...</source>
        <translation>Додати &amp;учня...</translation>
    </message>
    <message>
        <source>Add &amp;Spelling...</source>
        <translation>Додати &amp;написання...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>Ви&amp;лучити</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Імпорт...</translation>
    </message>
    <message>
        <source>A received name belongs to a pupil when it matches the pupil&apos;s name or another spelling, whatever its case and spaces. The results themselves are never changed.</source>
        <translation>Отримане ім’я належить учневі, якщо воно збігається з ім’ям учня або з іншим написанням, незалежно від регістру літер і пробілів. Самі результати ніколи не змінюються.</translation>
    </message>
    <message>
        <source>Add a Pupil</source>
        <translation>Додати учня</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ім’я:</translation>
    </message>
    <message>
        <source>Choose the pupil first.</source>
        <translation>Спочатку виберіть учня.</translation>
    </message>
    <message>
        <source>Add a Spelling</source>
        <translation>Додати написання</translation>
    </message>
    <message>
        <source>Another spelling of this pupil&apos;s name:</source>
        <translation>Інше написання імені цього учня:</translation>
    </message>
    <message>
        <source>Import a Class List</source>
        <translation>Імпорт списку класу</translation>
    </message>
    <message>
        <source>Lists of names (*.csv *.txt);;Every file (*)</source>
        <translation>Списки імен (*.csv *.txt);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Не вдалося прочитати %1: %2</translation>
    </message>
    <message>
        <source>Added %1 of the %2 names in %3; the others were on the list already.</source>
        <translation>Додано імен із %3: %1 з %2; решта вже були в списку.</translation>
    </message>
    <message>
        <source>Waiting for the database: %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>adding a pupil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>adding a spelling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>removing from the class list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>importing %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ClassOverviewWindow</name>
    <message>
        <source>Class Overview</source>
        <translation>Огляд класу</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ClassView</name>
    <message>
        <source>Rule...</source>
        <translation>Критерій...</translation>
    </message>
    <message>
        <source>Class List...</source>
        <translation>Список класу...</translation>
    </message>
    <message>
        <source>Struggling: %1.</source>
        <translation>Має труднощі: %1.</translation>
    </message>
    <message>
        <source>nobody</source>
        <translation>ніхто</translation>
    </message>
    <message>
        <source>No class list for this classroom yet: Class List... adds or imports one.</source>
        <translation>Для цього кабінету ще немає списку класу: його можна додати або імпортувати кнопкою «Список класу...».</translation>
    </message>
    <message>
        <source>Not played: %1</source>
        <translation>Не грали: %1</translation>
    </message>
    <message>
        <source>Struggling: %1</source>
        <translation>Мають труднощі: %1</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ClassViewModel</name>
    <message>
        <source>not on the class list</source>
        <translation>немає в списку класу</translation>
    </message>
    <message>
        <source>not played</source>
        <translation>без раундів</translation>
    </message>
    <message>
        <source>struggling: %1</source>
        <translation>має труднощі: %1</translation>
    </message>
    <message>
        <source>%1: rounds %2, average %3%</source>
        <translation>%1 — раундів: %2, середній результат: %3 %</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Учень</translation>
    </message>
    <message>
        <source>Rounds in the lesson</source>
        <translation>Раунди на уроці</translation>
    </message>
    <message>
        <source>Rounds that day</source>
        <translation>Раунди цього дня</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Стан</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::DeletedResultsDialog</name>
    <message>
        <source>Removed Results</source>
        <translation>Вилучені результати</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Відновити</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Учень</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Бали</translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation>Кабінет</translation>
    </message>
    <message>
        <source>Removed by</source>
        <translation>Хто вилучив</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Коли вилучено</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished">Режим</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::FilterBar</name>
    <message>
        <source>Pupil</source>
        <translation>Учень</translation>
    </message>
    <message>
        <source>Every mode</source>
        <translation>Усі режими</translation>
    </message>
    <message>
        <source>Every classroom</source>
        <translation>Усі кабінети</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Від</translation>
    </message>
    <message>
        <source>to</source>
        <translation>до</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>від %1 до %2</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::KeyFileDialog</name>
    <message>
        <source>Key File</source>
        <translation>Файл-ключ</translation>
    </message>
    <message>
        <source>Copy the key file, named exactly MarkloKeyFile, onto every pupil&apos;s computer: into the folder that holds Vumo Tallimo (next to &quot;Vumo Tallimo.app&quot;), or, where Vumo Tallimo was installed as a package, to /etc/vumo-tallimo/MarkloKeyFile. Vumo Tallimo then sends each result to this Marklo; nothing else needs setting up.</source>
        <translation>Скопіюйте файл-ключ, названий точно MarkloKeyFile, на комп’ютер кожного учня: у теку, де лежить Vumo Tallimo (поруч із «Vumo Tallimo.app»), або, якщо Vumo Tallimo встановлено з пакунка, у /etc/vumo-tallimo/MarkloKeyFile. Тоді Vumo Tallimo надсилатиме кожен результат до цього Marklo; більше нічого налаштовувати не треба.</translation>
    </message>
    <message>
        <source>&amp;New Key File...</source>
        <translation>&amp;Новий файл-ключ...</translation>
    </message>
    <message>
        <source>&amp;Open Key File...</source>
        <translation>&amp;Відкрити файл-ключ...</translation>
    </message>
    <message>
        <source>Save a &amp;Copy...</source>
        <translation>Зберегти &amp;копію...</translation>
    </message>
    <message>
        <source>New key file</source>
        <translation>Новий файл-ключ</translation>
    </message>
    <message>
        <source>Open a key file</source>
        <translation>Відкрити файл-ключ</translation>
    </message>
    <message>
        <source>Save a copy of the key file</source>
        <translation>Зберегти копію файлу-ключа</translation>
    </message>
    <message>
        <source>No key file yet. Make a new one, or open the one your school already uses.</source>
        <translation>Файлу-ключа ще немає. Створіть новий або відкрийте той, яким ваша школа вже користується.</translation>
    </message>
    <message>
        <source>Key file: %1
Program id: %2
Group: %3, UDP port 5563</source>
        <translation>Файл-ключ: %1
ID програми: %2
Група: %3, UDP-порт 5563</translation>
    </message>
    <message>
        <source>Made a new key file.</source>
        <translation>Створено новий файл-ключ.</translation>
    </message>
    <message>
        <source>%1 is not a key file: it has no program id on its line 2.</source>
        <translation>%1 не є файлом-ключем: у рядку 2 немає ID програми.</translation>
    </message>
    <message>
        <source>There is no key file to copy yet: make a new one or open the one your school uses first.</source>
        <translation>Файлу-ключа для копіювання ще немає: спочатку створіть новий або відкрийте той, яким користується ваша школа.</translation>
    </message>
    <message>
        <source>Cannot replace %1.</source>
        <translation>Не вдається замінити %1.</translation>
    </message>
    <message>
        <source>Cannot save a copy to %1.</source>
        <translation>Не вдається зберегти копію в %1.</translation>
    </message>
    <message>
        <source>Saved a copy to %1.</source>
        <translation>Копію збережено в %1.</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::MarkloGuide</name>
    <message>
        <source>Marklo Guide</source>
        <translation>Посібник Marklo</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Marklo in five steps&lt;/h2&gt;&lt;ol&gt;&lt;li&gt;&lt;b&gt;Key file.&lt;/b&gt; File, Key File, New Key File makes a key file. Copy it, named MarkloKeyFile, next to Vumo Tallimo on every pupil&apos;s computer. Marklo then collects every result those computers send.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Classroom.&lt;/b&gt; File, Settings names the classroom stored with each result. Until it is named, Marklo uses the computer&apos;s name.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lessons.&lt;/b&gt; Lesson, Start a Lesson groups the results that arrive until Lesson, End the Lesson.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Filters.&lt;/b&gt; The row above the table keeps only the results of a pupil, a practice mode, a classroom, a lesson or day, or a range of days. The status line says how many of all the results are shown.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Looking closer.&lt;/b&gt; Double-click a result for the pupil&apos;s page; View, Class Overview shows how the shown results spread. Both follow new results as they arrive. File, Export CSV and Class Report (PDF) write what is shown.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;A result removed by mistake comes back from View, Removed Results. A shared PostgreSQL database is set in File, Settings; its password belongs in ~/.pgpass, never in Marklo.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Marklo за п’ять кроків&lt;/h2&gt;&lt;ol&gt;&lt;li&gt;&lt;b&gt;Файл-ключ.&lt;/b&gt; «Файл › Файл-ключ › Новий файл-ключ» створює файл-ключ. Скопіюйте його під назвою MarkloKeyFile поруч із Vumo Tallimo на комп’ютер кожного учня. Тоді Marklo збиратиме кожен результат, який надсилають ці комп’ютери.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Кабінет.&lt;/b&gt; У «Файл › Налаштування» задається назва кабінету, що зберігається з кожним результатом. Поки її не задано, Marklo використовує ім’я комп’ютера.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Уроки.&lt;/b&gt; «Урок › Почати урок» об’єднує результати, що надходять, аж до «Урок › Завершити урок».&lt;/li&gt;&lt;li&gt;&lt;b&gt;Фільтри.&lt;/b&gt; Рядок над таблицею залишає лише результати одного учня, режиму, кабінету, уроку чи дня або проміжку днів. Рядок стану показує, скільки з усіх результатів видно.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Докладніше.&lt;/b&gt; Двічі клацніть результат, щоб відкрити сторінку учня; «Вигляд › Огляд класу» показує, як розподіляються показані результати. Обидва вікна оновлюються, щойно надходять нові результати. «Файл › Експорт у CSV» і «Файл › Звіт класу (PDF)» записують те, що показано.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;Результат, вилучений помилково, можна повернути через «Вигляд › Вилучені результати». Спільну базу даних PostgreSQL задають у «Файл › Налаштування»; її пароль має бути в ~/.pgpass, а не в Marklo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Marklo</source>
        <translation>Про Marklo</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Marklo %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The teacher&apos;s class board for Vumo Tallimo: it collects the pupils&apos; results on the school&apos;s network, keeps them and shows them per pupil and per class.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Marklo %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Дошка результатів класу для вчителя до Vumo Tallimo. Вона збирає результати учнів у шкільній мережі, зберігає їх і показує для кожного учня й для всього класу.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::MarkloWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Key File...</source>
        <translation>Файл-&amp;ключ...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Налаштування...</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>&amp;Експорт у CSV...</translation>
    </message>
    <message>
        <source>Export the results</source>
        <translation>Експорт результатів</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файли CSV (*.csv)</translation>
    </message>
    <message>
        <source>Class &amp;List...</source>
        <translation>&amp;Список класу...</translation>
    </message>
    <message>
        <source>&amp;Print Class Report...</source>
        <translation>&amp;Друкувати звіт класу...</translation>
    </message>
    <message>
        <source>Class Report with Every R&amp;ound</source>
        <translation>Звіт класу з усіма &amp;раундами</translation>
    </message>
    <message>
        <source>Class &amp;Report (PDF)...</source>
        <translation>&amp;Звіт класу (PDF)...</translation>
    </message>
    <message>
        <source>Save the class report</source>
        <translation>Зберегти звіт класу</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файли PDF (*.pdf)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Ви&amp;йти</translation>
    </message>
    <message>
        <source>&amp;Lesson</source>
        <translation>&amp;Урок</translation>
    </message>
    <message>
        <source>&amp;Start a Lesson...</source>
        <translation>&amp;Почати урок...</translation>
    </message>
    <message>
        <source>&amp;End the Lesson</source>
        <translation>&amp;Завершити урок</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вигляд</translation>
    </message>
    <message>
        <source>&amp;Pupil&apos;s Page</source>
        <translation>Сторінка &amp;учня</translation>
    </message>
    <message>
        <source>Class &amp;Overview</source>
        <translation>&amp;Огляд класу</translation>
    </message>
    <message>
        <source>&amp;Removed Results...</source>
        <translation>&amp;Вилучені результати...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>Marklo &amp;Guide</source>
        <translation>&amp;Посібник Marklo</translation>
    </message>
    <message>
        <source>&amp;About Marklo</source>
        <translation>Про &amp;Marklo</translation>
    </message>
    <message>
        <source>&amp;Remove Result...</source>
        <translation>&amp;Вилучити результат...</translation>
    </message>
    <message>
        <source>&amp;Add Name to the Class List...</source>
        <translation>&amp;Додати ім’я до списку класу...</translation>
    </message>
    <message>
        <source>Start a Lesson</source>
        <translation>Почати урок</translation>
    </message>
    <message>
        <source>Lesson name:</source>
        <translation>Назва уроку:</translation>
    </message>
    <message>
        <source>Remove Result</source>
        <translation>Вилучити результат</translation>
    </message>
    <message>
        <source>Remove the result of %1 (%2, received %3)? It can be put back from View, Removed Results.</source>
        <translation>Вилучити результат учня %1 (%2, отримано %3)? Його можна буде повернути через «Вигляд › Вилучені результати».</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Не вдалося записати %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n result(s) to %1</source>
        <translation>
            <numerusform>Експортовано %n результат до %1</numerusform>
            <numerusform>Експортовано %n результати до %1</numerusform>
            <numerusform>Експортовано %n результатів до %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Wrote the class report %1</source>
        <translation>Звіт класу записано: %1</translation>
    </message>
    <message>
        <source>Marklo</source>
        <translation>Marklo</translation>
    </message>
    <message>
        <source>Copy the Results?</source>
        <translation>Копіювати результати?</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Do Not Copy</source>
        <translation>Не копіювати</translation>
    </message>
    <message>
        <source>Not collecting: choose or make a key file (File, Key File...).</source>
        <translation>Збирання не триває: виберіть або створіть файл-ключ («Файл › Файл-ключ...»).</translation>
    </message>
    <message>
        <source>Collecting for program id &quot;%1&quot; (group %2, UDP port %3).</source>
        <translation>Збирання для ID програми «%1» (група %2, UDP-порт %3).</translation>
    </message>
    <message>
        <source>Classroom: %1.</source>
        <translation>Кабінет: %1.</translation>
    </message>
    <message>
        <source>Classroom: %1 (not named yet: File, Settings).</source>
        <translation>Кабінет: %1 (назву ще не задано: «Файл › Налаштування»).</translation>
    </message>
    <message>
        <source>Database: %1.</source>
        <translation>База даних: %1.</translation>
    </message>
    <message>
        <source>Lesson: %1.</source>
        <translation>Урок: %1.</translation>
    </message>
    <message>
        <source>Results Waiting</source>
        <translation>Результати очікують</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s) are waiting for the database.

They are kept in %1 and stored when Marklo next starts and reaches the database.</source>
        <translation>
            <numerusform>%n результат очікує на базу даних.

Він зберігається в %1 і буде збережений у базі, коли Marklo наступного разу запуститься й під’єднається до неї.</numerusform>
            <numerusform>%n результати очікують на базу даних.

Вони зберігаються в %1 і будуть збережені в базі, коли Marklo наступного разу запуститься й під’єднається до неї.</numerusform>
            <numerusform>%n результатів очікує на базу даних.

Вони зберігаються в %1 і будуть збережені в базі, коли Marklo наступного разу запуститься й під’єднається до неї.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep Waiting</source>
        <translation>Чекати далі</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>&amp;Результати</translation>
    </message>
    <message>
        <source>&amp;Class</source>
        <translation>&amp;Клас</translation>
    </message>
    <message>
        <source>This lesson: %1</source>
        <translation>Цей урок: %1</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation>Сьогодні, %1</translation>
    </message>
    <message>
        <source>The result is of another classroom, %1.</source>
        <translation>Результат належить іншому кабінету: %1.</translation>
    </message>
    <message>
        <source>Every result</source>
        <translation>Усі результати</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Звіт класу</translation>
    </message>
    <message numerus="yes">
        <source>Copy the %n result(s) of %1 into %2, with the class list of %3 and its other spellings? A result or a name that %2 holds already is not copied again.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting for the database: %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;chool&apos;s Systems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import a Class List...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export a &amp;Workbook (.xlsx)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Grades for &amp;Moodle...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export a &amp;OneRoster Gradebook...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export a &amp;Pupil&apos;s Data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Erase a Pupil...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import a Class List</source>
        <translation type="unfinished">Імпорт списку класу</translation>
    </message>
    <message>
        <source>Class lists (*.csv *.txt);;OneRoster manifest (manifest.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing the class list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The latest round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The best round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The average of the rounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each practice mode&apos;s grade is:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export a Workbook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workbooks (*.xlsx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Grades for Moodle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export a OneRoster Gradebook (a folder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting the grades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pupil:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export a Pupil&apos;s Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting the pupil&apos;s data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase a Pupil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finding the pupil&apos;s data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pupil named %1 is in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase everything stored about %1 in %2: %3? This cannot be undone. Afterwards only the date and the number of rows erased remain.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erasing the pupil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erased %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing old results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::PupilPage</name>
    <message>
        <source>Pupil: %1</source>
        <translation>Учень: %1</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Раунди</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Останній</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Найкращий</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Середній</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Отримано</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Бали</translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation>Кабінет</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ReportPages</name>
    <message>
        <source>Class report: %1</source>
        <translation>Звіт класу: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Сторінка %1 з %2</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ResultTableModel</name>
    <message>
        <source>%1
Not on the class list of %2</source>
        <translation>%1
Немає в списку класу кабінету %2</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Учень</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Бали</translation>
    </message>
    <message>
        <source>Pupil&apos;s time</source>
        <translation>Час учня</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Отримано</translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation>Кабінет</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Leave the database empty to keep the results on this computer. For a school&apos;s shared PostgreSQL server, write postgresql://user@server/database; put the password in ~/.pgpass, never here.</source>
        <translation>Залиште поле «База даних» порожнім, щоб зберігати результати на цьому комп’ютері. Для спільного шкільного сервера PostgreSQL напишіть postgresql://user@server/database; пароль запишіть у ~/.pgpass, але ніколи не сюди.</translation>
    </message>
    <message>
        <source>Classroom:</source>
        <translation>Кабінет:</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>База даних:</translation>
    </message>
    <message>
        <source>Keep every result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results older than this are removed at start and once a day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep results for:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallimo::store</name>
    <message>
        <source>Cannot read the journal %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A running Marklo still holds results of this pupil in its journal %1; try again once they are stored or Marklo is closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the journal %1</source>
        <translation type="unfinished">Не вдається записати файл черги %1</translation>
    </message>
    <message>
        <source>Cannot update the class list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot start a transaction</source>
        <translation type="unfinished">Не вдається почати транзакцію</translation>
    </message>
</context>
<context>
    <name>tallimo::store::ClassListStore</name>
    <message>
        <source>Cannot read the class list</source>
        <translation type="unfinished">Не вдається прочитати список класу</translation>
    </message>
    <message>
        <source>Cannot add the pupil</source>
        <translation type="unfinished">Не вдається додати учня</translation>
    </message>
    <message>
        <source>A pupil needs a name</source>
        <translation type="unfinished">Учневі потрібне ім’я</translation>
    </message>
    <message>
        <source>Cannot start a transaction</source>
        <translation type="unfinished">Не вдається почати транзакцію</translation>
    </message>
    <message>
        <source>Cannot add the pupils</source>
        <translation type="unfinished">Не вдається додати учнів</translation>
    </message>
    <message>
        <source>Cannot remove the pupil</source>
        <translation type="unfinished">Не вдається вилучити учня</translation>
    </message>
    <message>
        <source>An empty name cannot be an alias</source>
        <translation type="unfinished">Порожнє ім’я не може бути іншим написанням</translation>
    </message>
    <message>
        <source>Cannot add the alias</source>
        <translation type="unfinished">Не вдається додати інше написання</translation>
    </message>
    <message>
        <source>The pupil is no longer on the class list</source>
        <translation type="unfinished">Учня вже немає в списку класу</translation>
    </message>
    <message>
        <source>Cannot remove the alias</source>
        <translation type="unfinished">Не вдається вилучити інше написання</translation>
    </message>
</context>
<context>
    <name>tallimo::store::StoreQueue</name>
    <message>
        <source>Cannot write the journal %1</source>
        <translation type="unfinished">Не вдається записати файл черги %1</translation>
    </message>
    <message>
        <source>Every journal next to %1 is in use by another program.</source>
        <translation type="unfinished">Усі файли черги поруч із %1 використовує інша програма.</translation>
    </message>
    <message>
        <source>no answer for %1 s</source>
        <translation type="unfinished">немає відповіді %1 с</translation>
    </message>
</context>
</TS>
