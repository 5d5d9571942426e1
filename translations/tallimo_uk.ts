<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>AppStream</name>
    <message>
        <source>Practise fractions in rounds of ten pictured problems</source>
        <translation>Вправи з дробами: раунди з десяти задач із малюнками</translation>
    </message>
    <message>
        <source>Vumo Tallimo is a drill program for fractions, made for pupils in a classroom. A pupil picks one of five practice modes and answers a round of ten multiple-choice problems. Each problem shows a picture, asks a question and offers four fractions. A right answer scores; after a wrong one the program shows the correct answer before the next problem. The results window shows the score at the end of the round.</source>
        <translation>Vumo Tallimo — тренажер з дробів для учнів на уроці. Учень вибирає один із п’яти режимів і розв’язує раунд із десяти задач із вибором відповіді. Кожна задача має малюнок, запитання і чотири дроби на вибір. За правильну відповідь нараховується бал; після неправильної програма показує правильну відповідь, а тоді переходить до наступної задачі. Наприкінці раунду вікно результатів показує кількість балів.</translation>
    </message>
    <message>
        <source>The five practice modes:</source>
        <translation>П’ять режимів:</translation>
    </message>
    <message>
        <source>In a classroom, the teacher can collect every pupil&apos;s results on the teacher&apos;s own computer over the local network. Results are sent only when the school has installed a classroom key file, and only to the teacher&apos;s collector on the same network.</source>
        <translation>На уроці вчитель може збирати результати всіх учнів на своєму комп’ютері через локальну мережу. Результати надсилаються лише тоді, коли школа встановила файл-ключ для кабінету, і лише до програми-збирача вчителя в тій самій мережі.</translation>
    </message>
    <message>
        <source>Installable package with a desktop menu entry, an icon and manual pages.</source>
        <translation>Пакунок для встановлення з пунктом у меню програм, значком і сторінками довідки (man).</translation>
    </message>
    <message>
        <source>Simple Recognition: reading a fraction off a pie cut into coloured pieces</source>
        <translation>Розпізнавання дробів: визначити дріб за пирогом, розрізаним на кольорові шматки</translation>
    </message>
    <message>
        <source>Estimate Fractional Values: estimating what part of a whole a picture shows</source>
        <translation>Оцінювання дробів: на око визначити, яку частину цілого показує малюнок</translation>
    </message>
    <message>
        <source>Reduce Fractions: writing a fraction in lowest terms</source>
        <translation>Скорочення дробів: записати дріб як нескоротний</translation>
    </message>
    <message>
        <source>Addition Practice: adding fractions shown in a picture</source>
        <translation>Додавання дробів: додати дроби, показані на малюнку</translation>
    </message>
    <message>
        <source>Subtraction Practice: subtracting fractions shown in a picture</source>
        <translation>Віднімання дробів: відняти дроби, показані на малюнку</translation>
    </message>
    <message>
        <source>fractions</source>
        <translation>дроби</translation>
    </message>
    <message>
        <source>maths</source>
        <translation>математика</translation>
    </message>
    <message>
        <source>school</source>
        <translation>школа</translation>
    </message>
</context>
<context>
    <name>Bank</name>
    <message>
        <source>Select the best answer.</source>
        <translation>Вибери найкращу відповідь.</translation>
    </message>
    <message>
        <source> Answer should be in reduced form.</source>
        <translation> Відповідь має бути нескоротним дробом.</translation>
    </message>
    <message>
        <source> Reduce answer to the lowest possible equivalent fraction.</source>
        <translation> Скороти відповідь так, щоб дріб став нескоротним.</translation>
    </message>
    <message>
        <source>What part of the illustration is red?</source>
        <translation>Яку частину малюнка зафарбовано червоним?</translation>
    </message>
    <message>
        <source>What part of the illustration is yellow?</source>
        <translation>Яку частину малюнка зафарбовано жовтим?</translation>
    </message>
    <message>
        <source>What part of the illustration is green?</source>
        <translation>Яку частину малюнка зафарбовано зеленим?</translation>
    </message>
    <message>
        <source>What part of the illustration is purple?</source>
        <translation>Яку частину малюнка зафарбовано фіолетовим?</translation>
    </message>
    <message>
        <source>What part of the illustration is blue?</source>
        <translation>Яку частину малюнка зафарбовано синім?</translation>
    </message>
    <message>
        <source>What is the size of the blue box as related to the yellow box?</source>
        <translation>Яку частину жовтого прямокутника становить синій прямокутник?</translation>
    </message>
    <message>
        <source>What part of the illustration is gray?</source>
        <translation>Яку частину малюнка зафарбовано сірим?</translation>
    </message>
    <message>
        <source>How much of the circle has been removed?</source>
        <translation>Яку частину круга вирізано?</translation>
    </message>
    <message>
        <source>How much of the circle remains?</source>
        <translation>Яка частина круга залишилася?</translation>
    </message>
    <message>
        <source>Estimate the charge remaining in the battery.</source>
        <translation>Оціни, яка частина заряду батарейки залишилася.</translation>
    </message>
    <message>
        <source>Estimate the amount of battery power already used.</source>
        <translation>Оціни, яку частину заряду батарейки вже використано.</translation>
    </message>
    <message>
        <source>What part of the illustration is pink?</source>
        <translation>Яку частину малюнка зафарбовано рожевим?</translation>
    </message>
    <message>
        <source>What portion of the sphere is missing?</source>
        <translation>Якої частини м’яча бракує?</translation>
    </message>
    <message>
        <source>What portion of the sphere remains?</source>
        <translation>Яка частина м’яча залишилася?</translation>
    </message>
    <message>
        <source>What fraction of the pie is brown?</source>
        <translation>Яку частину пирога зафарбовано коричневим?</translation>
    </message>
    <message>
        <source>What fraction of the pie is green?</source>
        <translation>Яку частину пирога зафарбовано зеленим?</translation>
    </message>
    <message>
        <source>What fraction of the pie is yellow?</source>
        <translation>Яку частину пирога зафарбовано жовтим?</translation>
    </message>
    <message>
        <source>What fraction of the pie is red?</source>
        <translation>Яку частину пирога зафарбовано червоним?</translation>
    </message>
    <message>
        <source>What fraction of the pie is light blue?</source>
        <translation>Яку частину пирога зафарбовано блакитним?</translation>
    </message>
    <message>
        <source>What fraction of the pie is white?</source>
        <translation>Яку частину пирога зафарбовано білим?</translation>
    </message>
    <message>
        <source>What fraction of the pie is blue?</source>
        <translation>Яку частину пирога зафарбовано синім?</translation>
    </message>
    <message>
        <source>What fraction of the pie is orange?</source>
        <translation>Яку частину пирога зафарбовано помаранчевим?</translation>
    </message>
    <message>
        <source>What fraction of the pie chart is green?</source>
        <translation>Яку частину кругової діаграми зафарбовано зеленим?</translation>
    </message>
    <message>
        <source>What fraction of the pie chart is red?</source>
        <translation>Яку частину кругової діаграми зафарбовано червоним?</translation>
    </message>
    <message>
        <source>Reduce the fraction to the lowest possible equivalent.</source>
        <translation>Скороти дріб так, щоб він став нескоротним.</translation>
    </message>
    <message>
        <source>What fraction of the pie does each blue piece constitute?</source>
        <translation>Яку частину пирога становить один синій шматок?</translation>
    </message>
    <message>
        <source>What fraction of the pie does each brown piece constitute?</source>
        <translation>Яку частину пирога становить один коричневий шматок?</translation>
    </message>
    <message>
        <source>What fraction of the pie does each white piece constitute?</source>
        <translation>Яку частину пирога становить один білий шматок?</translation>
    </message>
    <message>
        <source>What fraction of the pie does each orange piece constitute?</source>
        <translation>Яку частину пирога становить один помаранчевий шматок?</translation>
    </message>
    <message>
        <source>What fraction of the pie does each red piece constitute?</source>
        <translation>Яку частину пирога становить один червоний шматок?</translation>
    </message>
    <message>
        <source>What fraction of the pie does each green piece constitute?</source>
        <translation>Яку частину пирога становить один зелений шматок?</translation>
    </message>
    <message>
        <source>What fraction of the pie does each light blue piece constitute?</source>
        <translation>Яку частину пирога становить один блакитний шматок?</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>white</source>
        <translation>білий</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жовтий</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>помаранчевий</translation>
    </message>
    <message>
        <source>red</source>
        <translation>червоний</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>рожевий</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>фіолетовий</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>синій</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>блакитний</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелений</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>коричневий</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>сірий</translation>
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
    <name>Decoration</name>
    <message>
        <source>Vumo Tallimo</source>
        <translation>Vumo Tallimo</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Pie chart</source>
        <translation>Кругова діаграма</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Fraction Drill</source>
        <translation>Тренажер з дробів</translation>
    </message>
    <message>
        <source>Practise fractions: recognise, estimate, reduce, add and subtract</source>
        <translation>Вправи з дробами: розпізнавати, оцінювати, скорочувати, додавати й віднімати</translation>
    </message>
    <message>
        <source>fractions;maths;math;arithmetic;school;drill;practice;</source>
        <translation>дроби;математика;арифметика;школа;тренажер;вправи;fractions;maths;math;</translation>
    </message>
</context>
<context>
    <name>DrillWindow</name>
    <message>
        <source>Addition Practice</source>
        <translation>Додавання дробів</translation>
    </message>
    <message>
        <source>Estimation Practice</source>
        <translation>Оцінювання дробів</translation>
    </message>
    <message>
        <source>Recognition Practice</source>
        <translation>Розпізнавання дробів</translation>
    </message>
    <message>
        <source>Reduce Fractions</source>
        <translation>Скорочення дробів</translation>
    </message>
    <message>
        <source>Subtraction Practice</source>
        <translation>Віднімання дробів</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Welcome to Vumo Tallimo 2.2</source>
        <translation>Вітаємо у Vumo Tallimo 2.2</translation>
    </message>
    <message>
        <source>Vumo Tallimo is a practice program for fractions. It shows you a picture and a question, and you choose the right fraction from four answers. It is made for pupils who are learning what fractions mean and how to work with them, in class or at home.</source>
        <translation>Vumo Tallimo — програма для вправ із дробами. Вона показує тобі малюнок і запитання, а ти вибираєш правильний дріб із чотирьох відповідей. Програма створена для учнів, які вчаться розуміти дроби й діяти з ними, — на уроці або вдома.</translation>
    </message>
    <message>
        <source>How a round goes</source>
        <translation>Як проходить раунд</translation>
    </message>
    <message>
        <source>1. Choose a practice mode in the first window, for example &quot;Simple Recognition&quot;, and click Begin.
2. Look at the picture and read the question.
3. Click the answer you think is right, then press Enter (or Return).
4. A right answer scores a point, and the next problem follows at once.
5. After a wrong answer the program shows you the correct answer. Look at it, then click OK or press Enter to go on.
6. A round has ten problems. At the end you see your score out of ten. Click &quot;More Practice&quot; for another round, or &quot;Quit&quot; to stop.</source>
        <translation>1. У першому вікні вибери режим, наприклад «Розпізнавання дробів», і натисни «Почати».
2. Розглянь малюнок і прочитай запитання.
3. Клацни відповідь, яку вважаєш правильною, а потім натисни «Готово» або клавішу Enter.
4. За правильну відповідь ти отримуєш бал, і одразу з’являється наступна задача.
5. Після неправильної відповіді програма покаже тобі правильну. Подивися на неї, а потім натисни «Гаразд» або клавішу Enter, щоб продовжити.
6. У раунді десять задач. Наприкінці ти побачиш, скільки балів із десяти набрано. Натисни «Ще раунд», щоб пограти ще, або «Вийти», щоб закінчити.</translation>
    </message>
    <message>
        <source>Every round picks ten problems at random, and no problem comes twice in the same round, so each round is a little different.</source>
        <translation>Для кожного раунду програма навмання вибирає десять задач, і жодна задача не трапляється двічі за раунд, тому кожен раунд трохи інакший.</translation>
    </message>
    <message>
        <source>Want to stop a round early? Choose &quot;End This Round&quot; from the File menu. You go back to the first window, and the round is not scored.</source>
        <translation>Хочеш закінчити раунд раніше? Вибери «Завершити цей раунд» у меню «Файл». Ти повернешся до першого вікна, а бали за цей раунд не рахуються.</translation>
    </message>
    <message>
        <source>Use the topics on the left to read more. You can open this help at any time with &quot;Vumo Tallimo Help&quot; in the Help menu, also in the middle of a round; your round waits for you.</source>
        <translation>Щоб дізнатися більше, вибери тему ліворуч. Цю довідку можна відкрити будь-коли пунктом «Довідка Vumo Tallimo» в меню «Довідка», навіть посеред раунду: раунд на тебе зачекає.</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Загальні відомості</translation>
    </message>
    <message>
        <source>Vumo Tallimo has five practice modes. Each one has its own collection of problems (between 42 and 60), and every problem has a picture to help you think.</source>
        <translation>У Vumo Tallimo п’ять режимів. У кожного свій набір задач (від 42 до 60), і до кожної задачі є малюнок, який допомагає міркувати.</translation>
    </message>
    <message>
        <source>• Simple Recognition
What fraction of the pie is red? Each picture shows a pie cut into equal pieces, and you name the fraction of it that has one colour, such as 3/4 or 2/5. This is the place to start.</source>
        <translation>• Розпізнавання дробів
Яку частину пирога зафарбовано червоним? На кожному малюнку пиріг, розрізаний на рівні шматки, а ти називаєш, яку частину пирога становлять шматки одного кольору, наприклад 3/4 або 2/5. З цього режиму варто почати.</translation>
    </message>
    <message>
        <source>• Addition Practice
The picture shows two fractions being added, and you choose their sum. Some problems have the same denominator; others need a common denominator first.</source>
        <translation>• Додавання дробів
Малюнок показує, як додають два дроби, а ти вибираєш їхню суму. В одних задачах знаменники однакові, в інших дроби спочатку треба звести до спільного знаменника.</translation>
    </message>
    <message>
        <source>• Subtraction Practice
The picture shows one fraction taken away from another, and you choose what is left.</source>
        <translation>• Віднімання дробів
Малюнок показує, як від одного дробу віднімають інший, а ти вибираєш, скільки залишилося (різницю).</translation>
    </message>
    <message>
        <source>• Reduce Fractions
A fraction in its lowest terms uses the smallest numbers possible: 4/8 is the same amount as 1/2. Some problems show a pie and ask for its fraction in lowest terms; others give you a fraction to reduce.</source>
        <translation>• Скорочення дробів
Нескоротний дріб записано найменшими можливими числами: 4/8 — це стільки ж, скільки 1/2, а 1/2 — нескоротний дріб. В одних задачах на малюнку пиріг, і треба записати нескоротним дробом, яку частину пирога становлять шматки одного кольору; в інших треба скоротити поданий дріб.</translation>
    </message>
    <message>
        <source>• Estimate Fractional Values
How much of the circle remains? How much charge is left in the battery? Here the parts are not marked off, so you estimate and choose the fraction that comes closest.</source>
        <translation>• Оцінювання дробів
Яка частина круга залишилася? Скільки заряду залишилося в батарейці? Тут частини не позначено, тож ти оцінюєш на око й вибираєш найближчий дріб.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Бали</translation>
    </message>
    <message>
        <source>A round has ten problems. Each right answer scores one point. When you answer wrongly, the program shows the correct answer before you go on, so every mistake is a chance to learn. The score is shown during the round and again at the end.</source>
        <translation>У раунді десять задач. За кожну правильну відповідь нараховується один бал. Якщо ти відповіси неправильно, програма покаже правильну відповідь, перш ніж ти продовжиш, тож кожна помилка допомагає чогось навчитися. Бали видно під час раунду і ще раз наприкінці.</translation>
    </message>
    <message>
        <source>For teachers</source>
        <translation>Для вчителів</translation>
    </message>
    <message>
        <source>The program keeps no settings and writes no files on the computer. If you would like to collect your pupils&apos; results, see &quot;Frequently Asked Questions&quot; and &quot;Other Titles&quot;.</source>
        <translation>Програма не зберігає налаштувань і не записує на комп’ютер жодних файлів. Якщо ви хочете збирати результати своїх учнів, див. розділи «Часті запитання» та «Інші програми».</translation>
    </message>
    <message>
        <source>System Requirements</source>
        <translation>Системні вимоги</translation>
    </message>
    <message>
        <source>Vumo Tallimo 2.2 is built with Qt 6 and runs on Linux, macOS and Windows.</source>
        <translation>Vumo Tallimo 2.2 створено на основі Qt 6; програма працює в Linux, macOS і Windows.</translation>
    </message>
    <message>
        <source>• Linux: a current 64-bit distribution with Qt 6.4 or newer, for example Debian 12 or Ubuntu 22.04 or later.
• macOS: a version supported by Qt 6 (macOS 11 Big Sur or later is recommended).
• Windows: Windows 10 or Windows 11, 64-bit.</source>
        <translation>• Linux: сучасний 64-бітний дистрибутив із Qt 6.4 або новішою, наприклад Debian 12 чи Ubuntu 22.04 або новіші.
• macOS: версія, яку підтримує Qt 6 (рекомендовано macOS 11 Big Sur або новішу).
• Windows: Windows 10 або Windows 11, 64-бітна.</translation>
    </message>
    <message>
        <source>You also need:</source>
        <translation>Також потрібні:</translation>
    </message>
    <message>
        <source>• A screen of at least 800 × 600 pixels.
• A mouse or touchpad, and a keyboard.
• A few megabytes of disk space for the program with its pictures and sounds, and room for Qt 6 where it is not installed already.</source>
        <translation>• Екран щонайменше 800 × 600 пікселів.
• Миша або сенсорна панель і клавіатура.
• Кілька мегабайтів на диску для програми з її малюнками та звуками, а також місце для Qt 6, якщо її ще не встановлено.</translation>
    </message>
    <message>
        <source>Sound is optional. With speakers or headphones you hear a short sound for each step and for right and wrong answers. On a computer without a sound device the program works just the same, silently.</source>
        <translation>Звук не обов’язковий. Із колонками чи навушниками ти чуєш короткий звук на кожному кроці, а також після правильної і неправильної відповіді. На комп’ютері без звукового пристрою програма працює так само, тільки без звуку.</translation>
    </message>
    <message>
        <source>A network is optional too. It is only used when a teacher collects results with Vumo Marklo (see &quot;Other Titles&quot;). The program never connects to the internet by itself.</source>
        <translation>Мережа теж не обов’язкова. Вона потрібна, лише коли вчитель збирає результати за допомогою Vumo Marklo (див. «Інші програми»). Сама програма ніколи не під’єднується до інтернету.</translation>
    </message>
    <message>
        <source>Keep the program together with its files: the pictures, sounds and help pages live in the &quot;Resources&quot; folder inside the program&apos;s bundle, and the program looks for them there.</source>
        <translation>Тримайте програму разом із її файлами: малюнки, звуки й сторінки довідки лежать у теці «Resources» всередині теки програми, і програма шукає їх саме там.</translation>
    </message>
    <message>
        <source>What&apos;s new in Vumo Tallimo 2.2?</source>
        <translation>Що нового у Vumo Tallimo 2.2?</translation>
    </message>
    <message>
        <source>• Runs on Linux, macOS and Windows. Version 2.2 is built with Qt 6 and looks at home on each system, using the system&apos;s own font.
• New pictures and sounds. Every illustration, title picture and sound has been made afresh, and all of them may be shared freely (see &quot;Use and Distribution&quot;).
• Works without sound. On a computer without speakers or a sound device the program simply runs silently.
• Score collection with Vumo Marklo. In a classroom where the teacher runs the collector, the results window asks for the pupil&apos;s name and sends the result to the teacher&apos;s computer when it closes. The About window tells you whether collection is switched on.
• New help pages, written for pupils and teachers.</source>
        <translation>• Працює в Linux, macOS і Windows. Версію 2.2 створено на основі Qt 6; у кожній системі вона виглядає звично й використовує системний шрифт.
• Нові малюнки та звуки. Усі ілюстрації, титульні малюнки та звуки створено заново, і всіма ними можна вільно ділитися (див. «Умови використання»).
• Працює без звуку. На комп’ютері без колонок чи звукового пристрою програма просто працює без звуку.
• Збирання результатів через Vumo Marklo. У класі, де вчитель запустив програму-збирач, вікно результатів просить учня ввести ім’я і, закриваючись, надсилає результат на комп’ютер учителя. Вікно «Про програму» показує, чи увімкнено збирання.
• Нові сторінки довідки, написані для учнів і вчителів.</translation>
    </message>
    <message>
        <source>The five practice modes keep their 254 problems, so pupils who know an earlier version will find everything where it was.</source>
        <translation>У п’яти режимах ті самі 254 задачі, тож учні, які знають попередню версію, знайдуть усе на звичних місцях.</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>Часті запитання</translation>
    </message>
    <message>
        <source>I hear no sound. What can I do?
Check that the computer&apos;s volume is up and not muted, and that speakers or headphones are connected. If the computer has no working sound device, Vumo Tallimo runs silently; nothing is wrong with the program. On Linux, make sure the sound system (PulseAudio or PipeWire) is running. Sound is never needed to practise.</source>
        <translation>Я не чую звуку. Що робити?
Перевірте, чи гучність комп’ютера не на нулі й звук не вимкнено, а також чи під’єднано колонки або навушники. Якщо на комп’ютері немає справного звукового пристрою, Vumo Tallimo працює без звуку; з програмою все гаразд. У Linux перевірте, чи запущено звукову систему (PulseAudio або PipeWire). Для вправ звук ніколи не потрібен.</translation>
    </message>
    <message>
        <source>Pictures are missing, or a message with a number like [500] appears.
The pictures are kept in the &quot;Resources&quot; folder inside the program&apos;s bundle (&quot;Vumo Tallimo.app&quot;). If the program file was moved out of its bundle, or files were removed from that folder, the title pictures stay blank, and a missing or damaged picture file stops the program with a message that ends in a number in brackets. Install the program again, and keep the whole &quot;Vumo Tallimo.app&quot; folder together. If the message comes back, write to us and tell us the number (see &quot;Support&quot;).</source>
        <translation>Бракує малюнків або з’являється повідомлення з числом на зразок [500].
Малюнки зберігаються в теці «Resources» всередині теки програми («Vumo Tallimo.app»). Якщо файл програми винесли з її теки або з цієї теки вилучили файли, титульні малюнки залишаються порожніми, а відсутній чи пошкоджений файл малюнків зупиняє програму з повідомленням, що закінчується числом у квадратних дужках. Установіть програму заново й тримайте всю теку «Vumo Tallimo.app» разом. Якщо повідомлення з’явиться знову, напишіть нам і вкажіть це число (див. «Підтримка»).</translation>
    </message>
    <message>
        <source>How do I end a round early?
Choose &quot;End This Round&quot; from the File menu. You go back to the choice of practice modes; the round is not scored.</source>
        <translation>Як завершити раунд раніше?
Вибери «Завершити цей раунд» у меню «Файл». Ти повернешся до вибору режиму; бали за цей раунд не рахуються.</translation>
    </message>
    <message>
        <source>Can I choose how many problems a round has?
No. Every round has ten problems, chosen at random from the mode&apos;s collection, and none is repeated within a round.</source>
        <translation>Чи можна вибрати, скільки задач буде в раунді?
Ні. У кожному раунді десять задач, вибраних навмання з набору режиму, і жодна не повторюється в межах раунду.</translation>
    </message>
    <message>
        <source>Does the program save my scores?
No. Vumo Tallimo writes no files. Your score is shown at the end of each round. A teacher can collect results with Vumo Marklo (see the next question).</source>
        <translation>Чи зберігає програма мої бали?
Ні. Vumo Tallimo не записує жодних файлів. Твої бали видно наприкінці кожного раунду. Учитель може збирати результати за допомогою Vumo Marklo (див. наступне запитання).</translation>
    </message>
    <message>
        <source>How does a teacher collect the pupils&apos; results?
Results can be sent over the classroom network to the teacher&apos;s computer:
1. On the teacher&apos;s computer, run the collector program &quot;tallimo-collector&quot; and let it make a key file: tallimo-collector --new-key-file MarkloKeyFile
2. Copy that file, named exactly &quot;MarkloKeyFile&quot;, into the folder that holds &quot;Vumo Tallimo.app&quot; on each pupil&apos;s computer, right next to the program&apos;s bundle.
3. Keep the collector running on the teacher&apos;s computer while the class practises: tallimo-collector --key-file MarkloKeyFile --append-to results.csv
When the key file is in place, the About window says &quot;Vumo Marklo compatibility is active.&quot; At the end of each round the pupils type their name on the results window, and the result arrives at the collector when they click &quot;More Practice&quot; or &quot;Quit&quot;. All computers must be on the same local network. Run &quot;tallimo-collector --help&quot; for more.</source>
        <translation>Як учитель може зібрати результати учнів?
Результати можна надсилати мережею класу на комп’ютер учителя:
1. На своєму комп’ютері запустіть програму-збирач «tallimo-collector» і створіть нею файл-ключ: tallimo-collector --new-key-file MarkloKeyFile
2. Скопіюйте цей файл, названий точно «MarkloKeyFile», на комп’ютер кожного учня в теку, де лежить «Vumo Tallimo.app», — просто поруч із текою програми.
3. Поки клас виконує вправи, тримайте програму-збирач запущеною на своєму комп’ютері: tallimo-collector --key-file MarkloKeyFile --append-to results.csv
Коли файл-ключ на місці, у вікні «Про програму» написано «Сумісність із Vumo Marklo увімкнено.» Наприкінці кожного раунду учні вводять своє ім’я у вікні результатів, і результат надходить до програми-збирача, коли вони натискають «Ще раунд» або «Вийти». Усі комп’ютери мають бути в одній локальній мережі. Докладніше — у виводі команди «tallimo-collector --help».</translation>
    </message>
    <message>
        <source>A result did not arrive at the collector.
The collector must already be running when the round ends; results are sent once and not sent again. Check that both computers are on the same local network and that the teacher&apos;s firewall lets in UDP port 5563.</source>
        <translation>Результат не надійшов до програми-збирача.
Програма-збирач має працювати вже тоді, коли раунд закінчується: результати надсилаються один раз і повторно не надсилаються. Перевірте, чи обидва комп’ютери в одній локальній мережі і чи брандмауер на комп’ютері вчителя пропускає UDP-порт 5563.</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Підтримка</translation>
    </message>
    <message>
        <source>Found a problem, or have a question or an idea? We would like to hear from you.</source>
        <translation>Знайшли помилку, маєте запитання чи ідею? Напишіть нам — ми будемо раді.</translation>
    </message>
    <message>
        <source>Write to: @TALLIMO_SUPPORT_EMAIL@</source>
        <translation>Пишіть на адресу: @TALLIMO_SUPPORT_EMAIL@</translation>
    </message>
    <message>
        <source>To help us find the problem quickly, please tell us:</source>
        <translation>Щоб ми швидше знайшли причину, повідомте, будь ласка:</translation>
    </message>
    <message>
        <source>• the version of Vumo Tallimo (the About window in the Help menu shows it, for example &quot;Version 2.2&quot;);
• your system and its version, for example Windows 11, macOS 14 or Debian 12;
• what you did, what you expected to happen, and what happened instead;
• the exact words of any message the program showed, including a number in brackets such as [500];
• a screenshot, if you can make one.</source>
        <translation>• версію Vumo Tallimo (її показує вікно «Про Vumo Tallimo» в меню «Довідка», наприклад «Версія 2.2»);
• свою систему та її версію, наприклад Windows 11, macOS 14 або Debian 12;
• що ви зробили, чого очікували і що сталося натомість;
• точний текст повідомлення, яке показала програма, разом із числом у дужках, наприклад [500];
• знімок екрана, якщо можете його зробити.</translation>
    </message>
    <message>
        <source>News, answers and any available updates are on the web at:
@TALLIMO_PRODUCT_URL@</source>
        <translation>Новини, відповіді та оновлення — на сайті:
@TALLIMO_PRODUCT_URL@</translation>
    </message>
    <message>
        <source>Teachers: if score collection does not work, please also tell us how the collector was started and where the &quot;MarkloKeyFile&quot; key file is.</source>
        <translation>Учителям: якщо збирання результатів не працює, повідомте також, як було запущено програму-збирач і де лежить файл-ключ «MarkloKeyFile».</translation>
    </message>
    <message>
        <source>Use and Distribution</source>
        <translation>Умови використання</translation>
    </message>
    <message>
        <source>Vumo Tallimo is free. You may use it in as many classrooms and on as many computers as you like, give copies to pupils and colleagues, and share it with anyone, at school or at home.</source>
        <translation>Vumo Tallimo — безкоштовна програма. Її можна використовувати в будь-якій кількості класів і на будь-якій кількості комп’ютерів, давати копії учням і колегам та ділитися нею з будь-ким — у школі чи вдома.</translation>
    </message>
    <message>
        <source>The program</source>
        <translation>Програма</translation>
    </message>
    <message>
        <source>Copyright © 2026 Vumo.
Vumo Tallimo is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version (GPL-3.0-or-later).</source>
        <translation>© 2026 Vumo.
Vumo Tallimo — вільна програма: її можна поширювати і/або змінювати на умовах Стандартної суспільної ліцензії GNU (GNU General Public License), опублікованої Фондом вільного програмного забезпечення (Free Software Foundation), версії 3 або (на ваш вибір) будь-якої пізнішої версії (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>Vumo Tallimo is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details: https://www.gnu.org/licenses/gpl-3.0.html</source>
        <translation>Vumo Tallimo поширюється в надії, що вона буде корисною, але БЕЗ БУДЬ-ЯКИХ ГАРАНТІЙ; навіть без неявної гарантії ПРИДАТНОСТІ ДО ПРОДАЖУ чи ПРИДАТНОСТІ ДЛЯ ПЕВНОЇ МЕТИ. Докладніше див. у Стандартній суспільній ліцензії GNU: https://www.gnu.org/licenses/gpl-3.0.html</translation>
    </message>
    <message>
        <source>The pictures, sounds and help texts</source>
        <translation>Малюнки, звуки й тексти довідки</translation>
    </message>
    <message>
        <source>All illustrations, pictures, sounds and help texts were made by the Vumo Tallimo project itself; the pictures and sounds are drawn and synthesised from the program&apos;s own source code when it is built. They are licensed under the Creative Commons Attribution-ShareAlike 4.0 International licence (CC BY-SA 4.0): you may copy, change and share them, also in your own teaching material, as long as you name &quot;Vumo Tallimo&quot; as their source and share your changes under the same licence. https://creativecommons.org/licenses/by-sa/4.0/</source>
        <translation>Усі ілюстрації, малюнки, звуки й тексти довідки створено самим проєктом Vumo Tallimo; малюнки та звуки малюються й синтезуються з власного вихідного коду програми під час її збирання. Їх поширено за ліцензією Creative Commons «Зазначення авторства — Поширення на тих самих умовах» 4.0 Міжнародна (CC BY-SA 4.0): їх можна копіювати, змінювати й поширювати, зокрема у власних навчальних матеріалах, якщо зазначено джерело «Vumo Tallimo», а зміни поширюються за тією самою ліцензією. https://creativecommons.org/licenses/by-sa/4.0/</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Бібліотеки</translation>
    </message>
    <message>
        <source>Vumo Tallimo is built with Qt 6 (GNU LGPL version 3), SDL2 (zlib licence) and SQLite (public domain). Each keeps its own licence.</source>
        <translation>Vumo Tallimo використовує Qt 6 (GNU LGPL версії 3), SDL2 (ліцензія zlib) і SQLite (суспільне надбання). Кожна з цих бібліотек має власну ліцензію.</translation>
    </message>
    <message>
        <source>The source code and the licence texts are available from:
@TALLIMO_PRODUCT_URL@</source>
        <translation>Вихідний код і тексти ліцензій доступні за адресою:
@TALLIMO_PRODUCT_URL@</translation>
    </message>
    <message>
        <source>Other Titles</source>
        <translation>Інші програми</translation>
    </message>
    <message>
        <source>Vumo Marklo collects the results of Vumo Tallimo on the classroom network. When a pupil finishes a round, the result (name, practice mode, score, time and date) goes straight to the teacher&apos;s computer. The collector shows each result as it arrives and can add it to a CSV file that opens in any spreadsheet program, so you have the whole class&apos;s work in one place without collecting papers.</source>
        <translation>Vumo Marklo збирає результати Vumo Tallimo через мережу класу. Коли учень закінчує раунд, результат (ім’я, режим, бали, час і дата) одразу надходить на комп’ютер учителя. Програма-збирач показує кожен результат, щойно він надійде, і може дописувати його до файлу CSV, який відкривається в будь-якій програмі електронних таблиць, — так робота всього класу зібрана в одному місці без паперів.</translation>
    </message>
    <message>
        <source>The collector comes with Vumo Tallimo as the program &quot;tallimo-collector&quot;. It makes the &quot;MarkloKeyFile&quot; key file that switches collection on for your classroom; &quot;Frequently Asked Questions&quot; explains the three steps of setting it up.</source>
        <translation>Програма-збирач постачається разом із Vumo Tallimo як програма «tallimo-collector». Вона створює файл-ключ «MarkloKeyFile», який вмикає збирання результатів у вашому класі; три кроки налаштування описано в розділі «Часті запитання».</translation>
    </message>
    <message>
        <source>Find out more at:
@TALLIMO_COLLECTOR_URL@</source>
        <translation>Докладніше:
@TALLIMO_COLLECTOR_URL@</translation>
    </message>
    <message>
        <source>Vumo Marklo — collecting the class&apos;s results</source>
        <translation>Vumo Marklo — збирання результатів класу</translation>
    </message>
</context>
<context>
    <name>Illustration</name>
    <message>
        <source>yellow box</source>
        <translation>жовтий прямокутник</translation>
    </message>
    <message>
        <source>blue box</source>
        <translation>синій прямокутник</translation>
    </message>
</context>
<context>
    <name>IllustrationDescription</name>
    <message>
        <source>The fraction 12/14 in large type, over a bar of fourteen equal parts with twelve of them shaded blue.</source>
        <translation>Дріб 12/14 великими цифрами над смужкою із чотирнадцяти рівних частин; синім зафарбовано дванадцять з них.</translation>
    </message>
    <message>
        <source>The fraction 21/24 in large type, over a bar of twenty-four equal parts with twenty-one of them shaded blue.</source>
        <translation>Дріб 21/24 великими цифрами над смужкою з двадцяти чотирьох рівних частин; синім зафарбовано двадцять одну з них.</translation>
    </message>
    <message>
        <source>The fraction 5/10 in large type, over a bar of ten equal parts with five of them shaded blue.</source>
        <translation>Дріб 5/10 великими цифрами над смужкою з десяти рівних частин; синім зафарбовано п’ять з них.</translation>
    </message>
    <message>
        <source>The fraction 9/15 in large type, over a bar of fifteen equal parts with nine of them shaded blue.</source>
        <translation>Дріб 9/15 великими цифрами над смужкою з п’ятнадцяти рівних частин; синім зафарбовано дев’ять з них.</translation>
    </message>
    <message>
        <source>The fraction 4/12 in large type, over a bar of twelve equal parts with four of them shaded blue.</source>
        <translation>Дріб 4/12 великими цифрами над смужкою з дванадцяти рівних частин; синім зафарбовано чотири з них.</translation>
    </message>
    <message>
        <source>The fraction 16/18 in large type, over a bar of eighteen equal parts with sixteen of them shaded blue.</source>
        <translation>Дріб 16/18 великими цифрами над смужкою з вісімнадцяти рівних частин; синім зафарбовано шістнадцять з них.</translation>
    </message>
    <message>
        <source>The fraction 18/20 in large type, over a bar of twenty equal parts with eighteen of them shaded blue.</source>
        <translation>Дріб 18/20 великими цифрами над смужкою з двадцяти рівних частин; синім зафарбовано вісімнадцять з них.</translation>
    </message>
    <message>
        <source>The fraction 8/12 in large type, over a bar of twelve equal parts with eight of them shaded blue.</source>
        <translation>Дріб 8/12 великими цифрами над смужкою з дванадцяти рівних частин; синім зафарбовано вісім з них.</translation>
    </message>
    <message>
        <source>The fraction 15/21 in large type, over a bar of twenty-one equal parts with fifteen of them shaded blue.</source>
        <translation>Дріб 15/21 великими цифрами над смужкою з двадцяти однієї рівних частин; синім зафарбовано п’ятнадцять з них.</translation>
    </message>
    <message>
        <source>The fraction 22/24 in large type, over a bar of twenty-four equal parts with twenty-two of them shaded blue.</source>
        <translation>Дріб 22/24 великими цифрами над смужкою з двадцяти чотирьох рівних частин; синім зафарбовано двадцять дві з них.</translation>
    </message>
    <message>
        <source>The fraction 12/15 in large type, over a bar of fifteen equal parts with twelve of them shaded blue.</source>
        <translation>Дріб 12/15 великими цифрами над смужкою з п’ятнадцяти рівних частин; синім зафарбовано дванадцять з них.</translation>
    </message>
    <message>
        <source>The fraction 10/14 in large type, over a bar of fourteen equal parts with ten of them shaded blue.</source>
        <translation>Дріб 10/14 великими цифрами над смужкою із чотирнадцяти рівних частин; синім зафарбовано десять з них.</translation>
    </message>
    <message>
        <source>The fraction 14/16 in large type, over a bar of sixteen equal parts with fourteen of them shaded blue.</source>
        <translation>Дріб 14/16 великими цифрами над смужкою із шістнадцяти рівних частин; синім зафарбовано чотирнадцять з них.</translation>
    </message>
    <message>
        <source>The fraction 48/50 in large type, over a bar of fifty equal parts with forty-eight of them shaded blue.</source>
        <translation>Дріб 48/50 великими цифрами над смужкою з п’ятдесяти рівних частин; синім зафарбовано сорок вісім з них.</translation>
    </message>
    <message>
        <source>The fraction 10/15 in large type, over a bar of fifteen equal parts with ten of them shaded blue.</source>
        <translation>Дріб 10/15 великими цифрами над смужкою з п’ятнадцяти рівних частин; синім зафарбовано десять з них.</translation>
    </message>
    <message>
        <source>The fraction 6/9 in large type, over a bar of nine equal parts with six of them shaded blue.</source>
        <translation>Дріб 6/9 великими цифрами над смужкою з дев’яти рівних частин; синім зафарбовано шість з них.</translation>
    </message>
    <message>
        <source>The fraction 6/22 in large type, over a bar of twenty-two equal parts with six of them shaded blue.</source>
        <translation>Дріб 6/22 великими цифрами над смужкою з двадцяти двох рівних частин; синім зафарбовано шість з них.</translation>
    </message>
    <message>
        <source>A pie in eight equal pieces: two brown, two green, two light blue, two red.</source>
        <translation>Пиріг, розрізаний на вісім рівних шматків: два коричневі, два зелені, два блакитні, два червоні.</translation>
    </message>
    <message>
        <source>A pie in eight equal pieces: two brown, one green, two yellow, two red, one light blue.</source>
        <translation>Пиріг, розрізаний на вісім рівних шматків: два коричневі, один зелений, два жовті, два червоні, один блакитний.</translation>
    </message>
    <message>
        <source>A pie in ten equal pieces: three brown, two light blue, two yellow, one green, two red.</source>
        <translation>Пиріг, розрізаний на десять рівних шматків: три коричневі, два блакитні, два жовті, один зелений, два червоні.</translation>
    </message>
    <message>
        <source>Two separate pies. The left pie in ten equal pieces: four brown, one light blue, five green. The right pie in seven equal pieces: one white, three red, three orange.</source>
        <translation>Два окремі пироги. Лівий розрізано на десять рівних шматків: чотири коричневі, один блакитний, п’ять зелених. Правий розрізано на сім рівних шматків: один білий, три червоні, три помаранчеві.</translation>
    </message>
    <message>
        <source>A pie in ten equal pieces: five brown, two yellow, three green.</source>
        <translation>Пиріг, розрізаний на десять рівних шматків: п’ять коричневих, два жовті, три зелені.</translation>
    </message>
    <message>
        <source>A pie in twelve equal pieces: four brown, three white, two yellow, three red.</source>
        <translation>Пиріг, розрізаний на дванадцять рівних шматків: чотири коричневі, три білі, два жовті, три червоні.</translation>
    </message>
    <message>
        <source>A pie in twelve equal pieces: nine yellow, three red.</source>
        <translation>Пиріг, розрізаний на дванадцять рівних шматків: дев’ять жовтих, три червоні.</translation>
    </message>
    <message>
        <source>A pie in twelve equal pieces: eleven yellow, one red.</source>
        <translation>Пиріг, розрізаний на дванадцять рівних шматків: одинадцять жовтих, один червоний.</translation>
    </message>
    <message>
        <source>A pie in five equal pieces: four blue, one green.</source>
        <translation>Пиріг, розрізаний на п’ять рівних шматків: чотири сині, один зелений.</translation>
    </message>
    <message>
        <source>A pie in five equal pieces: two green, three blue.</source>
        <translation>Пиріг, розрізаний на п’ять рівних шматків: два зелені, три сині.</translation>
    </message>
    <message>
        <source>A pie in four equal pieces: two green, one red, one yellow.</source>
        <translation>Пиріг, розрізаний на чотири рівні шматки: два зелені, один червоний, один жовтий.</translation>
    </message>
    <message>
        <source>A pie in four equal pieces: two orange, one green, one white.</source>
        <translation>Пиріг, розрізаний на чотири рівні шматки: два помаранчеві, один зелений, один білий.</translation>
    </message>
    <message>
        <source>A pie in four equal pieces: three orange, one green.</source>
        <translation>Пиріг, розрізаний на чотири рівні шматки: три помаранчеві, один зелений.</translation>
    </message>
    <message>
        <source>A pie in four equal pieces: four orange.</source>
        <translation>Пиріг, розрізаний на чотири рівні шматки: чотири помаранчеві.</translation>
    </message>
    <message>
        <source>A pie in seven equal pieces: three red, two green, two yellow.</source>
        <translation>Пиріг, розрізаний на сім рівних шматків: три червоні, два зелені, два жовті.</translation>
    </message>
    <message>
        <source>A pie in eight equal pieces: three green, two light blue, two brown, one red.</source>
        <translation>Пиріг, розрізаний на вісім рівних шматків: три зелені, два блакитні, два коричневі, один червоний.</translation>
    </message>
    <message>
        <source>A beach ball of six equal slices: three red, three yellow.</source>
        <translation>Пляжний м’яч із шести рівних клинів: три червоні, три жовті.</translation>
    </message>
    <message>
        <source>A grid of nine equal squares in three rows of three: three red, six green.</source>
        <translation>Сітка з дев’яти рівних квадратів у три ряди по три: три червоні, шість зелених.</translation>
    </message>
    <message>
        <source>A grid of nine equal squares in three rows of three: three yellow, three red, three green.</source>
        <translation>Сітка з дев’яти рівних квадратів у три ряди по три: три жовті, три червоні, три зелені.</translation>
    </message>
    <message>
        <source>A grid of nine equal squares in three rows of three: three yellow, six red.</source>
        <translation>Сітка з дев’яти рівних квадратів у три ряди по три: три жовті, шість червоних.</translation>
    </message>
    <message>
        <source>A grid of nine equal squares in three rows of three: five red, three green, one yellow.</source>
        <translation>Сітка з дев’яти рівних квадратів у три ряди по три: п’ять червоних, три зелені, один жовтий.</translation>
    </message>
    <message>
        <source>A hexagon of six equal triangles: three purple, two yellow, one green.</source>
        <translation>Шестикутник із шести рівних трикутників: три фіолетові, два жовті, один зелений.</translation>
    </message>
    <message>
        <source>A grid of four equal squares in two rows of two: three red, one blue.</source>
        <translation>Сітка із чотирьох рівних квадратів у два ряди по два: три червоні, один синій.</translation>
    </message>
    <message>
        <source>A blue box beside a yellow box of the same height. The blue box is one half as wide as the yellow box.</source>
        <translation>Синій прямокутник поруч із жовтим прямокутником такої самої висоти. Синій прямокутник удвічі вужчий за жовтий: його ширина — половина ширини жовтого.</translation>
    </message>
    <message>
        <source>A grid of eight equal squares in two rows of four: four gray, four purple.</source>
        <translation>Сітка з восьми рівних квадратів у два ряди по чотири: чотири сірі, чотири фіолетові.</translation>
    </message>
    <message>
        <source>A circle with one quarter cut out; a dashed outline marks the missing piece.</source>
        <translation>Круг, з якого вирізано чверть; пунктирний контур позначає вирізану частину.</translation>
    </message>
    <message>
        <source>A battery of ten equal cells, one of them charged.</source>
        <translation>Батарейка з десяти рівних секцій; заряджена одна з них.</translation>
    </message>
    <message>
        <source>A battery of four equal cells, one of them charged.</source>
        <translation>Батарейка із чотирьох рівних секцій; заряджена одна з них.</translation>
    </message>
    <message>
        <source>A battery of three equal cells, one of them charged.</source>
        <translation>Батарейка з трьох рівних секцій; заряджена одна з них.</translation>
    </message>
    <message>
        <source>A battery of four equal cells, two of them charged.</source>
        <translation>Батарейка із чотирьох рівних секцій; заряджені дві з них.</translation>
    </message>
    <message>
        <source>A battery of four equal cells, three of them charged.</source>
        <translation>Батарейка із чотирьох рівних секцій; заряджені три з них.</translation>
    </message>
    <message>
        <source>A hexagon of six equal triangles: five green, one yellow.</source>
        <translation>Шестикутник із шести рівних трикутників: п’ять зелених, один жовтий.</translation>
    </message>
    <message>
        <source>A beach ball of four equal slices: one blue, three green.</source>
        <translation>Пляжний м’яч із чотирьох рівних клинів: один синій, три зелені.</translation>
    </message>
    <message>
        <source>A flag of four equal upright stripes, left to right pink, pink, blue, pink; that is three pink, one blue.</source>
        <translation>Прапор з чотирьох рівних вертикальних смуг, зліва направо: рожева, рожева, синя, рожева; тобто три рожеві, одна синя.</translation>
    </message>
    <message>
        <source>A flag of three equal lying bands, top to bottom blue, pink, blue; that is two blue, one pink.</source>
        <translation>Прапор з трьох рівних горизонтальних смуг, згори донизу: синя, рожева, синя; тобто дві сині, одна рожева.</translation>
    </message>
    <message>
        <source>A beach ball of eight equal slices: four green, four blue.</source>
        <translation>Пляжний м’яч з восьми рівних клинів: чотири зелені, чотири сині.</translation>
    </message>
    <message>
        <source>A grid of sixteen equal squares in four rows of four: eight pink, eight blue.</source>
        <translation>Сітка із шістнадцяти рівних квадратів у чотири ряди по чотири: вісім рожевих, вісім синіх.</translation>
    </message>
    <message>
        <source>A grid of ten equal squares in two rows of five: nine blue, one green.</source>
        <translation>Сітка з десяти рівних квадратів у два ряди по п’ять: дев’ять синіх, один зелений.</translation>
    </message>
    <message>
        <source>A ball with one half cut away.</source>
        <translation>М’яч, від якого відрізано половину.</translation>
    </message>
    <message>
        <source>A ball with one quarter cut away.</source>
        <translation>М’яч, від якого відрізано чверть.</translation>
    </message>
    <message>
        <source>A hexagon of six equal triangles: three yellow, three purple.</source>
        <translation>Шестикутник із шести рівних трикутників: три жовті, три фіолетові.</translation>
    </message>
    <message>
        <source>The sum 2/8 plus 4/8 equals what? Under each fraction, a pie in eight equal pieces, two of them shaded blue; and a pie in eight equal pieces, four of them shaded orange.</source>
        <translation>Чому дорівнює сума 2/8 і 4/8? Під першим дробом — пиріг з восьми рівних шматків, синім зафарбовано два з них; під другим — пиріг з восьми рівних шматків, помаранчевим зафарбовано чотири з них.</translation>
    </message>
    <message>
        <source>The sum 1/2 plus 1/3 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in three equal pieces, one of them shaded orange.</source>
        <translation>Чому дорівнює сума 1/2 і 1/3? Під першим дробом — пиріг з двох рівних шматків, синім зафарбовано один з них; під другим — пиріг з трьох рівних шматків, помаранчевим зафарбовано один з них.</translation>
    </message>
    <message>
        <source>The sum 1/3 plus 1/3 equals what? Under each fraction, a pie in three equal pieces, one of them shaded blue; and a pie in three equal pieces, one of them shaded orange.</source>
        <translation>Чому дорівнює сума 1/3 і 1/3? Під першим дробом — пиріг з трьох рівних шматків, синім зафарбовано один з них; під другим — пиріг з трьох рівних шматків, помаранчевим зафарбовано один з них.</translation>
    </message>
    <message>
        <source>The sum 1/4 plus 2/4 equals what? Under each fraction, a pie in four equal pieces, one of them shaded blue; and a pie in four equal pieces, two of them shaded orange.</source>
        <translation>Чому дорівнює сума 1/4 і 2/4? Під першим дробом — пиріг із чотирьох рівних шматків, синім зафарбовано один з них; під другим — пиріг із чотирьох рівних шматків, помаранчевим зафарбовано два з них.</translation>
    </message>
    <message>
        <source>The sum 1/2 plus 1/4 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>Чому дорівнює сума 1/2 і 1/4? Під першим дробом — пиріг з двох рівних шматків, синім зафарбовано один з них; під другим — пиріг із чотирьох рівних шматків, помаранчевим зафарбовано один з них.</translation>
    </message>
    <message>
        <source>The sum 2/10 plus 3/10 equals what? Under each fraction, a pie in ten equal pieces, two of them shaded blue; and a pie in ten equal pieces, three of them shaded orange.</source>
        <translation>Чому дорівнює сума 2/10 і 3/10? Під першим дробом — пиріг з десяти рівних шматків, синім зафарбовано два з них; під другим — пиріг з десяти рівних шматків, помаранчевим зафарбовано три з них.</translation>
    </message>
    <message>
        <source>The sum 1/6 plus 1/6 equals what? Under each fraction, a pie in six equal pieces, one of them shaded blue; and a pie in six equal pieces, one of them shaded orange.</source>
        <translation>Чому дорівнює сума 1/6 і 1/6? Під першим дробом — пиріг із шести рівних шматків, синім зафарбовано один з них; під другим — пиріг із шести рівних шматків, помаранчевим зафарбовано один з них.</translation>
    </message>
    <message>
        <source>The sum 1/7 plus 3/14 equals what? Under each fraction, a pie in seven equal pieces, one of them shaded blue; and a pie in fourteen equal pieces, three of them shaded orange.</source>
        <translation>Чому дорівнює сума 1/7 і 3/14? Під першим дробом — пиріг із семи рівних шматків, синім зафарбовано один з них; під другим — пиріг із чотирнадцяти рівних шматків, помаранчевим зафарбовано три з них.</translation>
    </message>
    <message>
        <source>The sum 3/16 plus 7/16 equals what? Under each fraction, a pie in sixteen equal pieces, three of them shaded blue; and a pie in sixteen equal pieces, seven of them shaded orange.</source>
        <translation>Чому дорівнює сума 3/16 і 7/16? Під першим дробом — пиріг із шістнадцяти рівних шматків, синім зафарбовано три з них; під другим — пиріг із шістнадцяти рівних шматків, помаранчевим зафарбовано сім з них.</translation>
    </message>
    <message>
        <source>The sum 3/8 plus 1/4 equals what? Under each fraction, a pie in eight equal pieces, three of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>Чому дорівнює сума 3/8 і 1/4? Під першим дробом — пиріг з восьми рівних шматків, синім зафарбовано три з них; під другим — пиріг із чотирьох рівних шматків, помаранчевим зафарбовано один з них.</translation>
    </message>
    <message>
        <source>The sum 1/9 plus 2/9 equals what? Under each fraction, a pie in nine equal pieces, one of them shaded blue; and a pie in nine equal pieces, two of them shaded orange.</source>
        <translation>Чому дорівнює сума 1/9 і 2/9? Під першим дробом — пиріг з дев’яти рівних шматків, синім зафарбовано один з них; під другим — пиріг з дев’яти рівних шматків, помаранчевим зафарбовано два з них.</translation>
    </message>
    <message>
        <source>The sum 1/10 plus 4/10 equals what? Under each fraction, a pie in ten equal pieces, one of them shaded blue; and a pie in ten equal pieces, four of them shaded orange.</source>
        <translation>Чому дорівнює сума 1/10 і 4/10? Під першим дробом — пиріг з десяти рівних шматків, синім зафарбовано один з них; під другим — пиріг з десяти рівних шматків, помаранчевим зафарбовано чотири з них.</translation>
    </message>
    <message>
        <source>The sum 3/11 plus 5/11 equals what? Under each fraction, a pie in eleven equal pieces, three of them shaded blue; and a pie in eleven equal pieces, five of them shaded orange.</source>
        <translation>Чому дорівнює сума 3/11 і 5/11? Під першим дробом — пиріг з одинадцяти рівних шматків, синім зафарбовано три з них; під другим — пиріг з одинадцяти рівних шматків, помаранчевим зафарбовано п’ять з них.</translation>
    </message>
    <message>
        <source>The sum 1/3 plus 1/4 equals what? Under each fraction, a pie in three equal pieces, one of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>Чому дорівнює сума 1/3 і 1/4? Під першим дробом — пиріг з трьох рівних шматків, синім зафарбовано один з них; під другим — пиріг із чотирьох рівних шматків, помаранчевим зафарбовано один з них.</translation>
    </message>
    <message>
        <source>The sum 1/6 plus 2/3 equals what? Under each fraction, a pie in six equal pieces, one of them shaded blue; and a pie in three equal pieces, two of them shaded orange.</source>
        <translation>Чому дорівнює сума 1/6 і 2/3? Під першим дробом — пиріг із шести рівних шматків, синім зафарбовано один з них; під другим — пиріг з трьох рівних шматків, помаранчевим зафарбовано два з них.</translation>
    </message>
    <message>
        <source>The sum 3/12 plus 7/12 equals what? Under each fraction, a pie in twelve equal pieces, three of them shaded blue; and a pie in twelve equal pieces, seven of them shaded orange.</source>
        <translation>Чому дорівнює сума 3/12 і 7/12? Під першим дробом — пиріг з дванадцяти рівних шматків, синім зафарбовано три з них; під другим — пиріг з дванадцяти рівних шматків, помаранчевим зафарбовано сім з них.</translation>
    </message>
    <message>
        <source>The sum 1/2 plus 1/5 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in five equal pieces, one of them shaded orange.</source>
        <translation>Чому дорівнює сума 1/2 і 1/5? Під першим дробом — пиріг з двох рівних шматків, синім зафарбовано один з них; під другим — пиріг з п’яти рівних шматків, помаранчевим зафарбовано один з них.</translation>
    </message>
    <message>
        <source>The sum 1/6 plus 2/6 equals what? Under each fraction, a pie in six equal pieces, one of them shaded blue; and a pie in six equal pieces, two of them shaded orange.</source>
        <translation>Чому дорівнює сума 1/6 і 2/6? Під першим дробом — пиріг із шести рівних шматків, синім зафарбовано один з них; під другим — пиріг із шести рівних шматків, помаранчевим зафарбовано два з них.</translation>
    </message>
    <message>
        <source>The sum 5/12 plus 5/12 equals what? Under each fraction, a pie in twelve equal pieces, five of them shaded blue; and a pie in twelve equal pieces, five of them shaded orange.</source>
        <translation>Чому дорівнює сума 5/12 і 5/12? Під першим дробом — пиріг з дванадцяти рівних шматків, синім зафарбовано п’ять з них; під другим — пиріг з дванадцяти рівних шматків, помаранчевим зафарбовано п’ять з них.</translation>
    </message>
    <message>
        <source>The sum 2/7 plus 3/7 equals what? Under each fraction, a pie in seven equal pieces, two of them shaded blue; and a pie in seven equal pieces, three of them shaded orange.</source>
        <translation>Чому дорівнює сума 2/7 і 3/7? Під першим дробом — пиріг із семи рівних шматків, синім зафарбовано два з них; під другим — пиріг із семи рівних шматків, помаранчевим зафарбовано три з них.</translation>
    </message>
    <message>
        <source>The sum 1/8 plus 3/8 equals what? Under each fraction, a pie in eight equal pieces, one of them shaded blue; and a pie in eight equal pieces, three of them shaded orange.</source>
        <translation>Чому дорівнює сума 1/8 і 3/8? Під першим дробом — пиріг з восьми рівних шматків, синім зафарбовано один з них; під другим — пиріг з восьми рівних шматків, помаранчевим зафарбовано три з них.</translation>
    </message>
    <message>
        <source>The sum 3/10 plus 3/10 equals what? Under each fraction, a pie in ten equal pieces, three of them shaded blue; and a pie in ten equal pieces, three of them shaded orange.</source>
        <translation>Чому дорівнює сума 3/10 і 3/10? Під першим дробом — пиріг з десяти рівних шматків, синім зафарбовано три з них; під другим — пиріг з десяти рівних шматків, помаранчевим зафарбовано три з них.</translation>
    </message>
    <message>
        <source>The sum 1/2 plus 3/8 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in eight equal pieces, three of them shaded orange.</source>
        <translation>Чому дорівнює сума 1/2 і 3/8? Під першим дробом — пиріг з двох рівних шматків, синім зафарбовано один з них; під другим — пиріг з восьми рівних шматків, помаранчевим зафарбовано три з них.</translation>
    </message>
    <message>
        <source>The sum 3/10 plus 5/10 equals what? Under each fraction, a pie in ten equal pieces, three of them shaded blue; and a pie in ten equal pieces, five of them shaded orange.</source>
        <translation>Чому дорівнює сума 3/10 і 5/10? Під першим дробом — пиріг з десяти рівних шматків, синім зафарбовано три з них; під другим — пиріг з десяти рівних шматків, помаранчевим зафарбовано п’ять з них.</translation>
    </message>
    <message>
        <source>The sum 1/6 plus 4/6 equals what? Under each fraction, a pie in six equal pieces, one of them shaded blue; and a pie in six equal pieces, four of them shaded orange.</source>
        <translation>Чому дорівнює сума 1/6 і 4/6? Під першим дробом — пиріг із шести рівних шматків, синім зафарбовано один з них; під другим — пиріг із шести рівних шматків, помаранчевим зафарбовано чотири з них.</translation>
    </message>
    <message>
        <source>The sum 1/6 plus 3/6 equals what? Under each fraction, a pie in six equal pieces, one of them shaded blue; and a pie in six equal pieces, three of them shaded orange.</source>
        <translation>Чому дорівнює сума 1/6 і 3/6? Під першим дробом — пиріг із шести рівних шматків, синім зафарбовано один з них; під другим — пиріг із шести рівних шматків, помаранчевим зафарбовано три з них.</translation>
    </message>
    <message>
        <source>The sum 3/14 plus 4/14 equals what? Under each fraction, a pie in fourteen equal pieces, three of them shaded blue; and a pie in fourteen equal pieces, four of them shaded orange.</source>
        <translation>Чому дорівнює сума 3/14 і 4/14? Під першим дробом — пиріг із чотирнадцяти рівних шматків, синім зафарбовано три з них; під другим — пиріг із чотирнадцяти рівних шматків, помаранчевим зафарбовано чотири з них.</translation>
    </message>
    <message>
        <source>The sum 1/8 plus 1/2 equals what? Under each fraction, a pie in eight equal pieces, one of them shaded blue; and a pie in two equal pieces, one of them shaded orange.</source>
        <translation>Чому дорівнює сума 1/8 і 1/2? Під першим дробом — пиріг з восьми рівних шматків, синім зафарбовано один з них; під другим — пиріг з двох рівних шматків, помаранчевим зафарбовано один з них.</translation>
    </message>
    <message>
        <source>The sum 2/9 plus 4/9 equals what? Under each fraction, a pie in nine equal pieces, two of them shaded blue; and a pie in nine equal pieces, four of them shaded orange.</source>
        <translation>Чому дорівнює сума 2/9 і 4/9? Під першим дробом — пиріг з дев’яти рівних шматків, синім зафарбовано два з них; під другим — пиріг з дев’яти рівних шматків, помаранчевим зафарбовано чотири з них.</translation>
    </message>
    <message>
        <source>The sum 3/10 plus 4/10 equals what? Under each fraction, a pie in ten equal pieces, three of them shaded blue; and a pie in ten equal pieces, four of them shaded orange.</source>
        <translation>Чому дорівнює сума 3/10 і 4/10? Під першим дробом — пиріг з десяти рівних шматків, синім зафарбовано три з них; під другим — пиріг з десяти рівних шматків, помаранчевим зафарбовано чотири з них.</translation>
    </message>
    <message>
        <source>The sum 1/12 plus 5/12 equals what? Under each fraction, a pie in twelve equal pieces, one of them shaded blue; and a pie in twelve equal pieces, five of them shaded orange.</source>
        <translation>Чому дорівнює сума 1/12 і 5/12? Під першим дробом — пиріг з дванадцяти рівних шматків, синім зафарбовано один з них; під другим — пиріг з дванадцяти рівних шматків, помаранчевим зафарбовано п’ять з них.</translation>
    </message>
    <message>
        <source>The sum 1/8 plus 5/8 equals what? Under each fraction, a pie in eight equal pieces, one of them shaded blue; and a pie in eight equal pieces, five of them shaded orange.</source>
        <translation>Чому дорівнює сума 1/8 і 5/8? Під першим дробом — пиріг з восьми рівних шматків, синім зафарбовано один з них; під другим — пиріг з восьми рівних шматків, помаранчевим зафарбовано п’ять з них.</translation>
    </message>
    <message>
        <source>The sum 1/9 plus 5/9 equals what? Under each fraction, a pie in nine equal pieces, one of them shaded blue; and a pie in nine equal pieces, five of them shaded orange.</source>
        <translation>Чому дорівнює сума 1/9 і 5/9? Під першим дробом — пиріг з дев’яти рівних шматків, синім зафарбовано один з них; під другим — пиріг з дев’яти рівних шматків, помаранчевим зафарбовано п’ять з них.</translation>
    </message>
    <message>
        <source>The sum 4/10 plus 2/10 equals what? Under each fraction, a pie in ten equal pieces, four of them shaded blue; and a pie in ten equal pieces, two of them shaded orange.</source>
        <translation>Чому дорівнює сума 4/10 і 2/10? Під першим дробом — пиріг з десяти рівних шматків, синім зафарбовано чотири з них; під другим — пиріг з десяти рівних шматків, помаранчевим зафарбовано два з них.</translation>
    </message>
    <message>
        <source>The sum 5/8 plus 1/4 equals what? Under each fraction, a pie in eight equal pieces, five of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>Чому дорівнює сума 5/8 і 1/4? Під першим дробом — пиріг з восьми рівних шматків, синім зафарбовано п’ять з них; під другим — пиріг із чотирьох рівних шматків, помаранчевим зафарбовано один з них.</translation>
    </message>
    <message>
        <source>The sum 3/8 plus 3/8 equals what? Under each fraction, a pie in eight equal pieces, three of them shaded blue; and a pie in eight equal pieces, three of them shaded orange.</source>
        <translation>Чому дорівнює сума 3/8 і 3/8? Під першим дробом — пиріг з восьми рівних шматків, синім зафарбовано три з них; під другим — пиріг з восьми рівних шматків, помаранчевим зафарбовано три з них.</translation>
    </message>
    <message>
        <source>The sum 2/12 plus 7/12 equals what? Under each fraction, a pie in twelve equal pieces, two of them shaded blue; and a pie in twelve equal pieces, seven of them shaded orange.</source>
        <translation>Чому дорівнює сума 2/12 і 7/12? Під першим дробом — пиріг з дванадцяти рівних шматків, синім зафарбовано два з них; під другим — пиріг з дванадцяти рівних шматків, помаранчевим зафарбовано сім з них.</translation>
    </message>
    <message>
        <source>The difference 3/4 minus 1/2 equals what? Under each fraction, a pie in four equal pieces, three of them shaded blue; and a pie in two equal pieces, one of them shaded orange.</source>
        <translation>Чому дорівнює різниця 3/4 і 1/2? Під першим дробом — пиріг із чотирьох рівних шматків, синім зафарбовано три з них; під другим — пиріг з двох рівних шматків, помаранчевим зафарбовано один з них.</translation>
    </message>
    <message>
        <source>The difference 5/8 minus 1/4 equals what? Under each fraction, a pie in eight equal pieces, five of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>Чому дорівнює різниця 5/8 і 1/4? Під першим дробом — пиріг з восьми рівних шматків, синім зафарбовано п’ять з них; під другим — пиріг із чотирьох рівних шматків, помаранчевим зафарбовано один з них.</translation>
    </message>
    <message>
        <source>The difference 1/4 minus 1/8 equals what? Under each fraction, a pie in four equal pieces, one of them shaded blue; and a pie in eight equal pieces, one of them shaded orange.</source>
        <translation>Чому дорівнює різниця 1/4 і 1/8? Під першим дробом — пиріг із чотирьох рівних шматків, синім зафарбовано один з них; під другим — пиріг з восьми рівних шматків, помаранчевим зафарбовано один з них.</translation>
    </message>
    <message>
        <source>The difference 1/4 minus 1/16 equals what? Under each fraction, a pie in four equal pieces, one of them shaded blue; and a pie in sixteen equal pieces, one of them shaded orange.</source>
        <translation>Чому дорівнює різниця 1/4 і 1/16? Під першим дробом — пиріг із чотирьох рівних шматків, синім зафарбовано один з них; під другим — пиріг із шістнадцяти рівних шматків, помаранчевим зафарбовано один з них.</translation>
    </message>
    <message>
        <source>The difference 3/5 minus 2/5 equals what? Under each fraction, a pie in five equal pieces, three of them shaded blue; and a pie in five equal pieces, two of them shaded orange.</source>
        <translation>Чому дорівнює різниця 3/5 і 2/5? Під першим дробом — пиріг з п’яти рівних шматків, синім зафарбовано три з них; під другим — пиріг з п’яти рівних шматків, помаранчевим зафарбовано два з них.</translation>
    </message>
    <message>
        <source>The difference 7/10 minus 5/10 equals what? Under each fraction, a pie in ten equal pieces, seven of them shaded blue; and a pie in ten equal pieces, five of them shaded orange.</source>
        <translation>Чому дорівнює різниця 7/10 і 5/10? Під першим дробом — пиріг з десяти рівних шматків, синім зафарбовано сім з них; під другим — пиріг з десяти рівних шматків, помаранчевим зафарбовано п’ять з них.</translation>
    </message>
    <message>
        <source>The difference 8/12 minus 5/12 equals what? Under each fraction, a pie in twelve equal pieces, eight of them shaded blue; and a pie in twelve equal pieces, five of them shaded orange.</source>
        <translation>Чому дорівнює різниця 8/12 і 5/12? Під першим дробом — пиріг з дванадцяти рівних шматків, синім зафарбовано вісім з них; під другим — пиріг з дванадцяти рівних шматків, помаранчевим зафарбовано п’ять з них.</translation>
    </message>
    <message>
        <source>The difference 1/2 minus 3/8 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in eight equal pieces, three of them shaded orange.</source>
        <translation>Чому дорівнює різниця 1/2 і 3/8? Під першим дробом — пиріг з двох рівних шматків, синім зафарбовано один з них; під другим — пиріг з восьми рівних шматків, помаранчевим зафарбовано три з них.</translation>
    </message>
    <message>
        <source>The difference 1/2 minus 1/4 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>Чому дорівнює різниця 1/2 і 1/4? Під першим дробом — пиріг з двох рівних шматків, синім зафарбовано один з них; під другим — пиріг із чотирьох рівних шматків, помаранчевим зафарбовано один з них.</translation>
    </message>
    <message>
        <source>The difference 7/8 minus 1/4 equals what? Under each fraction, a pie in eight equal pieces, seven of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>Чому дорівнює різниця 7/8 і 1/4? Під першим дробом — пиріг з восьми рівних шматків, синім зафарбовано сім з них; під другим — пиріг із чотирьох рівних шматків, помаранчевим зафарбовано один з них.</translation>
    </message>
    <message>
        <source>The difference 3/4 minus 1/6 equals what? Under each fraction, a pie in four equal pieces, three of them shaded blue; and a pie in six equal pieces, one of them shaded orange.</source>
        <translation>Чому дорівнює різниця 3/4 і 1/6? Під першим дробом — пиріг із чотирьох рівних шматків, синім зафарбовано три з них; під другим — пиріг із шести рівних шматків, помаранчевим зафарбовано один з них.</translation>
    </message>
    <message>
        <source>The difference 4/5 minus 2/5 equals what? Under each fraction, a pie in five equal pieces, four of them shaded blue; and a pie in five equal pieces, two of them shaded orange.</source>
        <translation>Чому дорівнює різниця 4/5 і 2/5? Під першим дробом — пиріг з п’яти рівних шматків, синім зафарбовано чотири з них; під другим — пиріг з п’яти рівних шматків, помаранчевим зафарбовано два з них.</translation>
    </message>
    <message>
        <source>The difference 5/6 minus 3/6 equals what? Under each fraction, a pie in six equal pieces, five of them shaded blue; and a pie in six equal pieces, three of them shaded orange.</source>
        <translation>Чому дорівнює різниця 5/6 і 3/6? Під першим дробом — пиріг із шести рівних шматків, синім зафарбовано п’ять з них; під другим — пиріг із шести рівних шматків, помаранчевим зафарбовано три з них.</translation>
    </message>
    <message>
        <source>The difference 6/7 minus 4/7 equals what? Under each fraction, a pie in seven equal pieces, six of them shaded blue; and a pie in seven equal pieces, four of them shaded orange.</source>
        <translation>Чому дорівнює різниця 6/7 і 4/7? Під першим дробом — пиріг із семи рівних шматків, синім зафарбовано шість з них; під другим — пиріг із семи рівних шматків, помаранчевим зафарбовано чотири з них.</translation>
    </message>
    <message>
        <source>The difference 3/5 minus 1/5 equals what? Under each fraction, a pie in five equal pieces, three of them shaded blue; and a pie in five equal pieces, one of them shaded orange.</source>
        <translation>Чому дорівнює різниця 3/5 і 1/5? Під першим дробом — пиріг з п’яти рівних шматків, синім зафарбовано три з них; під другим — пиріг з п’яти рівних шматків, помаранчевим зафарбовано один з них.</translation>
    </message>
    <message>
        <source>The difference 7/9 minus 4/9 equals what? Under each fraction, a pie in nine equal pieces, seven of them shaded blue; and a pie in nine equal pieces, four of them shaded orange.</source>
        <translation>Чому дорівнює різниця 7/9 і 4/9? Під першим дробом — пиріг з дев’яти рівних шматків, синім зафарбовано сім з них; під другим — пиріг з дев’яти рівних шматків, помаранчевим зафарбовано чотири з них.</translation>
    </message>
    <message>
        <source>The difference 5/6 minus 2/6 equals what? Under each fraction, a pie in six equal pieces, five of them shaded blue; and a pie in six equal pieces, two of them shaded orange.</source>
        <translation>Чому дорівнює різниця 5/6 і 2/6? Під першим дробом — пиріг із шести рівних шматків, синім зафарбовано п’ять з них; під другим — пиріг із шести рівних шматків, помаранчевим зафарбовано два з них.</translation>
    </message>
    <message>
        <source>The difference 5/6 minus 1/6 equals what? Under each fraction, a pie in six equal pieces, five of them shaded blue; and a pie in six equal pieces, one of them shaded orange.</source>
        <translation>Чому дорівнює різниця 5/6 і 1/6? Під першим дробом — пиріг із шести рівних шматків, синім зафарбовано п’ять з них; під другим — пиріг із шести рівних шматків, помаранчевим зафарбовано один з них.</translation>
    </message>
    <message>
        <source>The difference 2/3 minus 2/9 equals what? Under each fraction, a pie in three equal pieces, two of them shaded blue; and a pie in nine equal pieces, two of them shaded orange.</source>
        <translation>Чому дорівнює різниця 2/3 і 2/9? Під першим дробом — пиріг з трьох рівних шматків, синім зафарбовано два з них; під другим — пиріг з дев’яти рівних шматків, помаранчевим зафарбовано два з них.</translation>
    </message>
    <message>
        <source>The difference 1/2 minus 1/5 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in five equal pieces, one of them shaded orange.</source>
        <translation>Чому дорівнює різниця 1/2 і 1/5? Під першим дробом — пиріг з двох рівних шматків, синім зафарбовано один з них; під другим — пиріг з п’яти рівних шматків, помаранчевим зафарбовано один з них.</translation>
    </message>
    <message>
        <source>The difference 7/8 minus 3/8 equals what? Under each fraction, a pie in eight equal pieces, seven of them shaded blue; and a pie in eight equal pieces, three of them shaded orange.</source>
        <translation>Чому дорівнює різниця 7/8 і 3/8? Під першим дробом — пиріг з восьми рівних шматків, синім зафарбовано сім з них; під другим — пиріг з восьми рівних шматків, помаранчевим зафарбовано три з них.</translation>
    </message>
    <message>
        <source>The difference 8/9 minus 5/9 equals what? Under each fraction, a pie in nine equal pieces, eight of them shaded blue; and a pie in nine equal pieces, five of them shaded orange.</source>
        <translation>Чому дорівнює різниця 8/9 і 5/9? Під першим дробом — пиріг з дев’яти рівних шматків, синім зафарбовано вісім з них; під другим — пиріг з дев’яти рівних шматків, помаранчевим зафарбовано п’ять з них.</translation>
    </message>
    <message>
        <source>The difference 9/10 minus 4/10 equals what? Under each fraction, a pie in ten equal pieces, nine of them shaded blue; and a pie in ten equal pieces, four of them shaded orange.</source>
        <translation>Чому дорівнює різниця 9/10 і 4/10? Під першим дробом — пиріг з десяти рівних шматків, синім зафарбовано дев’ять з них; під другим — пиріг з десяти рівних шматків, помаранчевим зафарбовано чотири з них.</translation>
    </message>
    <message>
        <source>The difference 3/4 minus 1/8 equals what? Under each fraction, a pie in four equal pieces, three of them shaded blue; and a pie in eight equal pieces, one of them shaded orange.</source>
        <translation>Чому дорівнює різниця 3/4 і 1/8? Під першим дробом — пиріг із чотирьох рівних шматків, синім зафарбовано три з них; під другим — пиріг з восьми рівних шматків, помаранчевим зафарбовано один з них.</translation>
    </message>
    <message>
        <source>The difference 7/8 minus 2/8 equals what? Under each fraction, a pie in eight equal pieces, seven of them shaded blue; and a pie in eight equal pieces, two of them shaded orange.</source>
        <translation>Чому дорівнює різниця 7/8 і 2/8? Під першим дробом — пиріг з восьми рівних шматків, синім зафарбовано сім з них; під другим — пиріг з восьми рівних шматків, помаранчевим зафарбовано два з них.</translation>
    </message>
    <message>
        <source>The difference 3/8 minus 2/8 equals what? Under each fraction, a pie in eight equal pieces, three of them shaded blue; and a pie in eight equal pieces, two of them shaded orange.</source>
        <translation>Чому дорівнює різниця 3/8 і 2/8? Під першим дробом — пиріг з восьми рівних шматків, синім зафарбовано три з них; під другим — пиріг з восьми рівних шматків, помаранчевим зафарбовано два з них.</translation>
    </message>
    <message>
        <source>The difference 9/11 minus 4/11 equals what? Under each fraction, a pie in eleven equal pieces, nine of them shaded blue; and a pie in eleven equal pieces, four of them shaded orange.</source>
        <translation>Чому дорівнює різниця 9/11 і 4/11? Під першим дробом — пиріг з одинадцяти рівних шматків, синім зафарбовано дев’ять з них; під другим — пиріг з одинадцяти рівних шматків, помаранчевим зафарбовано чотири з них.</translation>
    </message>
    <message>
        <source>The difference 8/9 minus 2/9 equals what? Under each fraction, a pie in nine equal pieces, eight of them shaded blue; and a pie in nine equal pieces, two of them shaded orange.</source>
        <translation>Чому дорівнює різниця 8/9 і 2/9? Під першим дробом — пиріг з дев’яти рівних шматків, синім зафарбовано вісім з них; під другим — пиріг з дев’яти рівних шматків, помаранчевим зафарбовано два з них.</translation>
    </message>
    <message>
        <source>The difference 5/9 minus 2/9 equals what? Under each fraction, a pie in nine equal pieces, five of them shaded blue; and a pie in nine equal pieces, two of them shaded orange.</source>
        <translation>Чому дорівнює різниця 5/9 і 2/9? Під першим дробом — пиріг з дев’яти рівних шматків, синім зафарбовано п’ять з них; під другим — пиріг з дев’яти рівних шматків, помаранчевим зафарбовано два з них.</translation>
    </message>
    <message>
        <source>The difference 8/10 minus 3/10 equals what? Under each fraction, a pie in ten equal pieces, eight of them shaded blue; and a pie in ten equal pieces, three of them shaded orange.</source>
        <translation>Чому дорівнює різниця 8/10 і 3/10? Під першим дробом — пиріг з десяти рівних шматків, синім зафарбовано вісім з них; під другим — пиріг з десяти рівних шматків, помаранчевим зафарбовано три з них.</translation>
    </message>
    <message>
        <source>The difference 6/10 minus 1/10 equals what? Under each fraction, a pie in ten equal pieces, six of them shaded blue; and a pie in ten equal pieces, one of them shaded orange.</source>
        <translation>Чому дорівнює різниця 6/10 і 1/10? Під першим дробом — пиріг з десяти рівних шматків, синім зафарбовано шість з них; під другим — пиріг з десяти рівних шматків, помаранчевим зафарбовано один з них.</translation>
    </message>
    <message>
        <source>The difference 11/12 minus 5/12 equals what? Under each fraction, a pie in twelve equal pieces, eleven of them shaded blue; and a pie in twelve equal pieces, five of them shaded orange.</source>
        <translation>Чому дорівнює різниця 11/12 і 5/12? Під першим дробом — пиріг з дванадцяти рівних шматків, синім зафарбовано одинадцять з них; під другим — пиріг з дванадцяти рівних шматків, помаранчевим зафарбовано п’ять з них.</translation>
    </message>
    <message>
        <source>The difference 10/12 minus 1/12 equals what? Under each fraction, a pie in twelve equal pieces, ten of them shaded blue; and a pie in twelve equal pieces, one of them shaded orange.</source>
        <translation>Чому дорівнює різниця 10/12 і 1/12? Під першим дробом — пиріг з дванадцяти рівних шматків, синім зафарбовано десять з них; під другим — пиріг з дванадцяти рівних шматків, помаранчевим зафарбовано один з них.</translation>
    </message>
    <message>
        <source>The difference 12/15 minus 7/15 equals what? Under each fraction, a pie in fifteen equal pieces, twelve of them shaded blue; and a pie in fifteen equal pieces, seven of them shaded orange.</source>
        <translation>Чому дорівнює різниця 12/15 і 7/15? Під першим дробом — пиріг з п’ятнадцяти рівних шматків, синім зафарбовано дванадцять з них; під другим — пиріг з п’ятнадцяти рівних шматків, помаранчевим зафарбовано сім з них.</translation>
    </message>
    <message>
        <source>The difference 11/12 minus 2/12 equals what? Under each fraction, a pie in twelve equal pieces, eleven of them shaded blue; and a pie in twelve equal pieces, two of them shaded orange.</source>
        <translation>Чому дорівнює різниця 11/12 і 2/12? Під першим дробом — пиріг з дванадцяти рівних шматків, синім зафарбовано одинадцять з них; під другим — пиріг з дванадцяти рівних шматків, помаранчевим зафарбовано два з них.</translation>
    </message>
    <message>
        <source>The difference 14/15 minus 4/15 equals what? Under each fraction, a pie in fifteen equal pieces, fourteen of them shaded blue; and a pie in fifteen equal pieces, four of them shaded orange.</source>
        <translation>Чому дорівнює різниця 14/15 і 4/15? Під першим дробом — пиріг з п’ятнадцяти рівних шматків, синім зафарбовано чотирнадцять з них; під другим — пиріг з п’ятнадцяти рівних шматків, помаранчевим зафарбовано чотири з них.</translation>
    </message>
    <message>
        <source>The sum 1/6 plus 4/12 equals what? Under each fraction, a pie in twelve equal pieces, outlined in bold as six parts, with two of the twelve pieces shaded blue; and a pie in twelve equal pieces, outlined in bold as six parts, with four of the twelve pieces shaded orange.</source>
        <translation>Чому дорівнює сума 1/6 і 4/12? Під першим дробом — пиріг з дванадцяти рівних шматків (жирні лінії ділять його на шість частин), синім зафарбовано два з дванадцяти шматків; під другим — пиріг з дванадцяти рівних шматків (жирні лінії ділять його на шість частин), помаранчевим зафарбовано чотири з дванадцяти шматків.</translation>
    </message>
</context>
<context>
    <name>IllustrationLoader</name>
    <message>
        <source>Program has been renamed.  Error. [%1]</source>
        <translation>Програму перейменовано.  Помилка. [%1]</translation>
    </message>
    <message>
        <source>Program resources damaged. [%1]</source>
        <translation>Ресурси програми пошкоджено. [%1]</translation>
    </message>
    <message>
        <source>ProgramResources file missing or damaged.  [%1]</source>
        <translation>Файл ProgramResources відсутній або пошкоджений.  [%1]</translation>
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
    <name>ResultsText</name>
    <message>
        <source>Skill Level %1: %2</source>
        <translation>Рівень %1: %2</translation>
    </message>
    <message>
        <source>You scored %1 correct out of %2 questions.</source>
        <translation>Правильних відповідей: %1 з %2.</translation>
    </message>
</context>
<context>
    <name>tallimo</name>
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
    <name>tallimo::App</name>
    <message>
        <source>Quit Vumo Tallimo</source>
        <translation>Вийти з Vumo Tallimo</translation>
    </message>
    <message>
        <source>This version of this program requires Mac OS X 10.7 or higher.</source>
        <translation>Ця версія програми потребує Mac OS X 10.7 або новішої.</translation>
    </message>
</context>
<context>
    <name>tallimo::DrillWindow</name>
    <message>
        <source>Question goes here.</source>
        <translation>Тут буде запитання.</translation>
    </message>
    <message>
        <source>Score: -</source>
        <translation>Бали: -</translation>
    </message>
    <message>
        <source>Questions Remaining: -</source>
        <translation>Залишилося запитань: -</translation>
    </message>
    <message>
        <source>Illustration</source>
        <translation>Малюнок</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>The correct answer was -/-.</source>
        <translation>Правильна відповідь: -/-.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Роздільник</translation>
    </message>
    <message>
        <source>The correct answer was %1.</source>
        <translation>Правильна відповідь: %1.</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Бали: %1</translation>
    </message>
    <message>
        <source>Questions Remaining: %1</source>
        <translation>Залишилося запитань: %1</translation>
    </message>
</context>
<context>
    <name>tallimo::Menu</name>
    <message>
        <source>End This Round</source>
        <translation>Завершити цей раунд</translation>
    </message>
    <message>
        <source>Quit Vumo Tallimo</source>
        <translation>Вийти з Vumo Tallimo</translation>
    </message>
    <message>
        <source>Vumo Tallimo Help</source>
        <translation>Довідка Vumo Tallimo</translation>
    </message>
    <message>
        <source>About Vumo Tallimo</source>
        <translation>Про Vumo Tallimo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
</context>
<context>
    <name>tallimo::wAbout</name>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Please send questions or comments to</source>
        <translation>Запитання й побажання надсилайте на адресу</translation>
    </message>
    <message>
        <source>Find info and any available updates on the web at</source>
        <translation>Новини та оновлення шукайте на сайті</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версія %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 Vumo. Free software under the GNU GPL.</source>
        <translation>© 2026 Vumo. Вільна програма за ліцензією GNU GPL.</translation>
    </message>
    <message>
        <source>Vumo Marklo compatibility is active.</source>
        <translation>Сумісність із Vumo Marklo увімкнено.</translation>
    </message>
    <message>
        <source>Collect score results automatically with Vumo Marklo.</source>
        <translation>Збирайте результати автоматично за допомогою Vumo Marklo.</translation>
    </message>
</context>
<context>
    <name>tallimo::wAlertPractMode</name>
    <message>
        <source>Select a practice mode.</source>
        <translation>Вибери режим.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Увага</translation>
    </message>
</context>
<context>
    <name>tallimo::wChooseLevel</name>
    <message>
        <source>Vumo Tallimo: choose a practice mode</source>
        <translation>Vumo Tallimo: вибери режим</translation>
    </message>
    <message>
        <source>Version -.-</source>
        <translation>Версія -.-</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Почати</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версія %1</translation>
    </message>
</context>
<context>
    <name>tallimo::wHelp</name>
    <message>
        <source>General Information</source>
        <translation>Загальні відомості</translation>
    </message>
    <message>
        <source>System Requirements</source>
        <translation>Системні вимоги</translation>
    </message>
    <message>
        <source>What&apos;s new in this version?</source>
        <translation>Що нового в цій версії?</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>Часті запитання</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Підтримка</translation>
    </message>
    <message>
        <source>Use and Distribution</source>
        <translation>Умови використання</translation>
    </message>
    <message>
        <source>Other Titles</source>
        <translation>Інші програми</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
</context>
<context>
    <name>tallimo::wResults</name>
    <message>
        <source>More Practice</source>
        <translation>Ще раунд</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результати</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Твоє ім’я</translation>
    </message>
</context>
</TS>
